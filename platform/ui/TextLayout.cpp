#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

// Room for rounding: a line exactly as wide as its box fits.
constexpr float kSlack = 0.01f;

// Greedy lines at one size: each line takes words while they fit the width;
// a word wider than the width gets a line of its own.
TextLayout Wrap(std::string_view text, float fontSize, float width, const TextMeasurer& measurer) {
    TextLayout layout;
    layout.fontSize = fontSize;
    int lines = 0;
    const auto endLine = [&](std::size_t start, std::size_t end) {
        layout.size.x = std::max(layout.size.x, measurer.Width(text.substr(start, end - start), fontSize));
        ++lines;
    };
    for (std::size_t paragraph = 0; paragraph <= text.size();) {
        const std::size_t end = std::min(text.find('\n', paragraph), text.size());
        std::size_t lineStart = paragraph;
        std::optional<std::size_t> lastSpace;
        for (std::size_t word = paragraph;;) {
            const std::size_t wordEnd = std::min(text.find(' ', word), end);
            if (lastSpace && measurer.Width(text.substr(lineStart, wordEnd - lineStart), fontSize) > width + kSlack) {
                endLine(lineStart, *lastSpace);
                layout.breaks.push_back(*lastSpace);
                lineStart = *lastSpace + 1;
            }
            if (wordEnd == end) break;
            lastSpace = wordEnd;
            word = wordEnd + 1;
        }
        endLine(lineStart, end);
        paragraph = end + 1;
    }
    layout.size.y = static_cast<float>(lines) * measurer.LineHeight(fontSize);
    return layout;
}

bool Fits(const TextLayout& layout, Vec2 box) {
    return layout.size.x <= box.x + kSlack && layout.size.y <= box.y + kSlack;
}

}  // namespace

TextLayout TextLayout::Fit(std::string_view plainText, float fontSize, float minFontSize, Vec2 box,
                           const TextMeasurer& measurer) {
    if (plainText.empty()) return {{}, fontSize, {}};
    TextLayout layout = Wrap(plainText, fontSize, box.x, measurer);
    const float largest = std::ceil(fontSize) - 1;
    if (Fits(layout, box) || largest < minFontSize) return layout;
    // A smaller size never needs more room, so the largest whole size that
    // fits is found by halving the sizes left rather than trying each: a
    // size is measured anew with each of its glyphs, which costs.
    float fitting = largest - std::floor(largest - minFontSize);
    layout = Wrap(plainText, fitting, box.x, measurer);
    if (!Fits(layout, box)) return layout;
    for (float tooLarge = largest + 1; tooLarge - fitting > 1;) {
        const float size = std::floor((fitting + tooLarge) / 2);
        TextLayout tried = Wrap(plainText, size, box.x, measurer);
        if (Fits(tried, box)) {
            fitting = size;
            layout = std::move(tried);
        } else {
            tooLarge = size;
        }
    }
    return layout;
}

std::vector<TextRun> TextLayout::Apply(std::vector<TextRun> runs) const {
    std::size_t runStart = 0;
    auto next = breaks.begin();
    for (TextRun& run : runs) {
        const std::size_t runEnd = runStart + run.text.size();
        for (; next != breaks.end() && *next < runEnd; ++next) run.text[*next - runStart] = '\n';
        runStart = runEnd;
    }
    return runs;
}

}  // namespace Engine
