#include "platform/desktop/FontMeasurer.h"

#include <cmath>
#include <string>

namespace Engine::Desktop {

float FontMeasurer::Width(std::string_view line, float fontSize) const {
    TTF_Font* font = fonts_.Measuring(static_cast<int>(std::lround(fontSize)));
    int width = 0, height = 0;
    if (!font || line.empty() || TTF_SizeUTF8(font, std::string(line).c_str(), &width, &height) != 0) return 0;
    return static_cast<float>(width);
}

float FontMeasurer::LineHeight(float fontSize) const {
    TTF_Font* font = fonts_.Measuring(static_cast<int>(std::lround(fontSize)));
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0;
}

}  // namespace Engine::Desktop
