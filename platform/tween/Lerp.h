/*
 * Interpolates numbers, vectors and colours, the compound types component by component through the
 * float overload.
 */
#pragma once
#include <cmath>

#include "platform/Vector.h"
#include "platform/render/Color.h"

namespace Engine {

// Unclamped interpolation from a to b; e outside [0, 1] overshoots.
inline float Lerp(float a, float b, float e) { return a + (b - a) * e; }
// Computed in double so that b - a cannot overflow, then rounded with halves away from zero: 0 to
// 5 at 0.5 gives 3.
inline int Lerp(int a, int b, float e) {
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * e));
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float e) { return {Lerp(a.x, b.x, e), Lerp(a.y, b.y, e)}; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float e) { return {Lerp(a.x, b.x, e), Lerp(a.y, b.y, e), Lerp(a.z, b.z, e)}; }
inline Color Lerp(Color a, Color b, float e) {
    return {Lerp(a.r, b.r, e), Lerp(a.g, b.g, e), Lerp(a.b, b.b, e), Lerp(a.a, b.a, e)};
}

}  // namespace Engine
