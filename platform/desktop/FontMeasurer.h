#pragma once
#include "platform/desktop/FontBook.h"
#include "platform/ui/TextMeasurer.h"

namespace Engine::Desktop {

// Labels measured with the font they are drawn in, at the whole pixel size
// they are drawn at (one UI unit is one pixel of the game's screen), the
// sizes tried but not drawn with the font book's measuring font; without
// the font, text takes no room, as none is drawn.
class FontMeasurer final : public TextMeasurer {
public:
    explicit FontMeasurer(FontBook& fonts) : fonts_(fonts) {}

    float Width(std::string_view line, float fontSize) const override;
    float LineHeight(float fontSize) const override;

private:
    FontBook& fonts_;
};

}  // namespace Engine::Desktop
