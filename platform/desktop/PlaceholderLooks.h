#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/ShapePart.h"

namespace Engine::Desktop {

struct Rgb {
    float r, g, b;
};

// Which stand-in picture a sprite gets, by a word its name holds (a word
// ending in "$" only at the name's end). The game gives the words; the
// desktop knows only shapes and colours.
struct PlaceholderLooks {
    struct ShapeLook {
        std::string word;
        std::string shape;  // one of PlaceholderArt's shape names; empty when made of `parts`
        Rgb colour;
        std::vector<ShapePart> parts{};
        std::optional<Rgb> rim{};  // the rim's colour; a darker shade of the colour without
    };
    struct PlateLook {
        std::string word;
        Rgb colour;
    };
    // Tried in order, the first word the lower-case name holds wins.
    std::vector<ShapeLook> shapes;
    std::vector<PlateLook> plates;
    // A name starting with it is a see-through plate tinted by, and showing,
    // the rest of the name; none when empty.
    std::string tintedPrefix;

    // The looks a JSON table gives:
    //   {"shapes": [{"word": w, "shape": s, "colour": [r, g, b]}, ...],
    //    "plates": [{"word": w, "colour": [r, g, b]}, ...], "tinted": prefix}
    // where a shape look may give, in place of "shape", its "parts": a list
    // of {kind: [numbers]} with kind "circle", "box", "bar", "ring" or
    // "polygon" (see ShapePart), each with "cut": true to cut it out; and a
    // "rim": [r, g, b].
    // A table that does not read gives no looks, so every sprite shows its
    // name; a look that does not read is left out. Both are logged.
    static PlaceholderLooks Parse(std::string_view json);
    // Whether the lower-case `name` holds `word` as a look means it.
    static bool Holds(std::string_view name, std::string_view word);
    // Whether the sprite `name` has no look of its own, so its picture shows
    // its name: no shape or plate holds it, or it lies under the tinted
    // prefix and no shape there holds it.
    bool DrawsItsName(std::string_view name) const;
};

}  // namespace Engine::Desktop
