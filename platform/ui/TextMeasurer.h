#pragma once
#include <string_view>

namespace Engine {

// How wide one line of plain text is and how far apart its lines are, at a
// font size in UI units: what labels are laid out with (see TextLayout). The
// render port supplies it: the desktop measures with the font it draws.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual float Width(std::string_view line, float fontSize) const = 0;
    virtual float LineHeight(float fontSize) const = 0;
};

// The measure without a font (headless): every character (UTF-8 code point)
// `kAdvance` of the size wide, lines `kLineSpacing` of it apart, a little
// above what the desktop's font takes for the game's texts on average, so
// layouts checked headless hold on the screen, where the real font is measured.
class EstimatedTextMeasurer final : public TextMeasurer {
public:
    static constexpr float kAdvance = 0.62f;
    static constexpr float kLineSpacing = 1.2f;

    float Width(std::string_view line, float fontSize) const override;
    float LineHeight(float fontSize) const override { return fontSize * kLineSpacing; }
};

}  // namespace Engine
