#pragma once
#include <algorithm>

#include "platform/Vector.h"

namespace Engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // Minimum edges inside, maximum edges outside, so rectangles that share
    // an edge never both hold a point on it.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    // The bounds of a set of points.
    template <class Points>
    static Rect Bounding(const Points& points) {
        Vec2 lo{points[0].x, points[0].y}, hi = lo;
        for (const auto& p : points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return FromMinMax(lo, hi);
    }
};

}  // namespace Engine
