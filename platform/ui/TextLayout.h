#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/Vector.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasurer.h"

namespace Engine {

// A text laid out in a rectangle: broken into lines at spaces (and at "\n")
// so that each line fits the width, at the size asked for or, when the lines
// then do not fit (too many for the height, or a word wider than the width),
// at the largest whole smaller size at which they do, down to a minimum.
// A text that does not fit even at the minimum is laid out at it.
struct TextLayout {
    std::vector<std::size_t> breaks;  // byte offsets of the spaces that end lines
    float fontSize = 0;
    Vec2 size{};  // the widest line by the lines' height, in UI units

    static TextLayout Fit(std::string_view plainText, float fontSize, float minFontSize, Vec2 box,
                          const TextMeasurer& measurer);
    // The runs of the text laid out (or a beginning of them) with each break's
    // space turned into "\n".
    std::vector<TextRun> Apply(std::vector<TextRun> runs) const;
};

}  // namespace Engine
