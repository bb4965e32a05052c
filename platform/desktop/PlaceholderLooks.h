#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Desktop {

struct Rgb {
    float r, g, b;
};

// Which stand-in picture a sprite gets, by a word its name holds. The game
// gives the words; the desktop knows only shapes and colours.
struct PlaceholderLooks {
    struct ShapeLook {
        std::string word;
        std::string shape;  // one of PlaceholderArt's shape names
        Rgb colour;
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
    // A table that does not read gives no looks, so every sprite shows its
    // name; a look that does not read is left out. Both are logged.
    static PlaceholderLooks Parse(std::string_view json);
};

}  // namespace Engine::Desktop
