#pragma once
#include <vector>

namespace Engine::Desktop {

// A part of a stand-in picture's shape, over [-1, 1]^2 with y up. A shape
// made of parts is the union of those that add, less those that cut, taken
// in order. Its numbers, by kind:
// - circle: centre x, y, radius;
// - box: centre x, y, half width, half height, corner radius;
// - bar (round ends): from x, y, to x, y, radius;
// - ring: centre x, y, radius, half thickness;
// - polygon: x, y of each corner, three corners or more.
struct ShapePart {
    enum class Kind { Circle, Box, Bar, Ring, Polygon };
    Kind kind{};
    std::vector<float> numbers;
    bool cut = false;

    // Whether it has the numbers its kind takes.
    bool IsWhole() const;
    // The signed distance from the part's edge: negative inside.
    float Distance(float x, float y) const;
    // The same of a whole shape made of `parts`; positive everywhere without parts that add.
    static float Distance(const std::vector<ShapePart>& parts, float x, float y);
};

}  // namespace Engine::Desktop
