/*
 * Answers widths and line heights from the font book, remembering widths by rounded pixel size and
 * then by line, so that 11.6 and 12.4 share an entry. kept_ counts the entries of all sizes
 * together.
 */
#include "platform/desktop/FontMeasurer.h"

#include <cmath>

namespace Engine::Desktop {

float FontMeasurer::Width(std::string_view line, float fontSize) const {
    if (line.empty()) return 0;
    const int pixelSize = static_cast<int>(std::lround(fontSize));
    auto& atSize = widths_[pixelSize];
    if (const auto kept = atSize.find(line); kept != atSize.end()) return kept->second;
    const float width = Measure(line, pixelSize);
    if (kept_ >= kMostKept) {
        // Only the inner maps are emptied: atSize refers to one of them and is written to next, so
        // clearing widths_ itself would leave it dangling.
        for (auto& [size, lines] : widths_) lines.clear();
        kept_ = 0;
    }
    atSize.emplace(line, width);
    ++kept_;
    return width;
}

float FontMeasurer::Measure(std::string_view line, int pixelSize) const {
    TTF_Font* font = fonts_.Measuring(pixelSize);
    int width = 0, height = 0;
    if (!font || TTF_SizeUTF8(font, std::string(line).c_str(), &width, &height) != 0) return 0;
    return static_cast<float>(width);
}

float FontMeasurer::LineHeight(float fontSize) const {
    TTF_Font* font = fonts_.Measuring(static_cast<int>(std::lround(fontSize)));
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0;
}

}  // namespace Engine::Desktop
