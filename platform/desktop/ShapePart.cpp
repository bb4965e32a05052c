/*
 * Computes signed distances from a point to simple shapes and combines them into one shape.
 * Distance dispatches on the kind to a helper that reads the numbers by position, so IsWhole must
 * hold before it is called.
 */
#include "platform/desktop/ShapePart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Engine::Desktop {

namespace {

float Box(float x, float y, const float* n) {
    // The corner radius is held to the smaller half side, so the inner box below never gets a
    // negative size.
    const float radius = std::min({n[4], n[2], n[3]});
    const float qx = std::abs(x - n[0]) - n[2] + radius, qy = std::abs(y - n[1]) - n[3] + radius;
    // Measures to a box shrunk by the radius, then takes the radius off. For half sides 0.5 and
    // radius 0.1 at the origin, the point (1, 0) gives 0.6 - 0.1 = 0.5.
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
}

float Bar(float x, float y, const float* n) {
    const float dx = n[2] - n[0], dy = n[3] - n[1];
    const float length = dx * dx + dy * dy;
    // `length` is the squared length, which makes t the fraction along the bar. When both ends
    // coincide, t is 0 and the bar becomes a circle.
    const float t = length > 0 ? std::clamp(((x - n[0]) * dx + (y - n[1]) * dy) / length, 0.f, 1.f) : 0;
    return std::hypot(x - n[0] - t * dx, y - n[1] - t * dy) - n[4];
}

// The distance to the nearest edge, negative inside (an odd number of edges crossed to the right).
float Polygon(float x, float y, const std::vector<float>& n) {
    const std::size_t corners = n.size() / 2;
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // j trails i by one and starts at the last corner, which closes the outline.
    for (std::size_t i = 0, j = corners - 1; i < corners; j = i++) {
        const float ax = n[2 * j], ay = n[2 * j + 1], bx = n[2 * i], by = n[2 * i + 1];
        const float edge[5] = {ax, ay, bx, by, 0};
        nearest = std::min(nearest, Bar(x, y, edge));
        // The first test holds only when the edge's ends lie on different sides of y, so ay - by
        // is not zero in the division.
        if ((by > y) != (ay > y) && x < (ax - bx) * (y - by) / (ay - by) + bx) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

// How many numbers a kind other than the polygon takes.
std::size_t NumbersOf(ShapePart::Kind kind) {
    switch (kind) {
        case ShapePart::Kind::Circle: return 3;
        case ShapePart::Kind::Ring: return 4;
        default: return 5;
    }
}

}  // namespace

bool ShapePart::IsWhole() const {
    const std::size_t count = numbers.size();
    return kind == Kind::Polygon ? count >= 6 && count % 2 == 0 : count == NumbersOf(kind);
}

float ShapePart::Distance(float x, float y) const {
    const float* n = numbers.data();
    switch (kind) {
        case Kind::Circle: return std::hypot(x - n[0], y - n[1]) - n[2];
        case Kind::Box: return Box(x, y, n);
        case Kind::Bar: return Bar(x, y, n);
        case Kind::Ring: return std::abs(std::hypot(x - n[0], y - n[1]) - n[2]) - n[3];
        case Kind::Polygon: return Polygon(x, y, numbers);
    }
    return std::numeric_limits<float>::max();
}

float ShapePart::Distance(const std::vector<ShapePart>& parts, float x, float y) {
    float distance = std::numeric_limits<float>::max();
    for (const ShapePart& part : parts) {
        const float d = part.Distance(x, y);
        // Order counts: -0.3 followed by a cut at -0.1 gives max(-0.3, 0.1) = 0.1, outside, yet a
        // later adding part can fill that place again.
        distance = part.cut ? std::max(distance, -d) : std::min(distance, d);
    }
    return distance;
}

}  // namespace Engine::Desktop
