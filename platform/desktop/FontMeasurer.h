#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/desktop/FontBook.h"
#include "platform/ui/TextMeasurer.h"

namespace Engine::Desktop {

// Labels measured with the font they are drawn in, at the whole pixel size
// they are drawn at (one UI unit is one pixel of the game's screen), the
// sizes tried but not drawn with the font book's measuring font; without
// the font, text takes no room, as none is drawn.
//
// Widths once measured are kept: fitting a label tries size after size,
// several buttons fit the same word, and each size measured anew costs the
// font its glyphs again. A font measures a line alike at every use, so a
// kept width is the one measuring would give.
class FontMeasurer final : public TextMeasurer {
public:
    // Widths kept before all are dropped, so that the memo stays small.
    static constexpr std::size_t kMostKept = 4096;

    explicit FontMeasurer(FontBook& fonts) : fonts_(fonts) {}

    float Width(std::string_view line, float fontSize) const override;
    float LineHeight(float fontSize) const override;

private:
    float Measure(std::string_view line, int pixelSize) const;

    FontBook& fonts_;
    mutable std::map<int, std::map<std::string, float, std::less<>>> widths_;  // by pixel size, then line
    mutable std::size_t kept_ = 0;
};

}  // namespace Engine::Desktop
