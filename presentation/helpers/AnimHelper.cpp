/*
 * Builds lists of points for flights, most of them by stepping a fraction t from 0 towards 1 and
 * appending the exact end last. GoldPath and CycloidPath draw random numbers on every call, while
 * SpiralPath draws only when it hands over to CycloidPath.
 */
#include "presentation/helpers/AnimHelper.h"

#include <cmath>
#include <numbers>

#include "platform/Random.h"

namespace Tovask::Helpers {

using Engine::Vec3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace

std::vector<Vec3> AnimHelper::ArcPath(Vec3 start, Vec3 end, int points, float magnitude, bool /*clockwise*/) {
    std::vector<Vec3> path;
    const Vec3 v{end.x - start.x, end.y - start.y, 0};
    // The flight vector turned a quarter left with its length kept, so the bulge grows with the
    // distance. From (0,0) to (10,0) with magnitude 0.5 and 2 points, the middle point is (5,5).
    const Vec3 n{-v.y, v.x, 0};
    for (int i = 0; i < points; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points);
        path.push_back(LerpUnclamped(start, end, t) + n * (magnitude * std::sin(static_cast<float>(i) * kPi / points)));
    }
    path.push_back(end);
    return path;
}

std::vector<Vec3> AnimHelper::GoldPath(Vec3 start, Vec3 end, float minRadius, float maxRadius) {
    const float a = Engine::Random::Range(-180.0f, 180.0f) * kPi / 180;
    const float r = Engine::Random::Range(minRadius, maxRadius);
    const Vec3 p1 = start + Vec3{r * std::cos(a), r * std::sin(a), 0};
    // Halfway from the burst point to the end, pushed sideways again by the burst's x part only.
    // With start (0,0), end (10,0), angle 0 and radius 2, p1 is (2,0) and p2 is (8,0).
    const Vec3 p2 = LerpUnclamped(p1, end, 0.5f) + Vec3{r * std::cos(a), 0, 0};
    return {start, p1, p2, end};
}

std::vector<Vec3> AnimHelper::SpiralPath(Vec3 start, Vec3 end, int points, const Curve& distCurve,
                                         const Curve& angleCurve, float addAngle, bool flip) {
    // So close to the target the radius would be almost nothing and the spiral would not show, so
    // a loop around the end is used.
    if ((end - start).Length() < 0.05f) return CycloidPath(start, end, points, 0, addAngle, flip);
    const float base = std::atan2(start.y - end.y, start.x - end.x);
    const float final = flip ? base - addAngle : base + addAngle;
    std::vector<Vec3> path;
    for (int i = 0; i < points; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points);
        const float angle = LerpUnclamped(base, final, angleCurve(t));
        // The radius is the distance still to go: 8 units away with the curve at 0.25 leaves 6.
        const float r = (LerpUnclamped(start, end, distCurve(t)) - end).Length();
        path.push_back({end.x + r * std::cos(angle), end.y + r * std::sin(angle), end.z});
    }
    path.push_back(end);
    return path;
}

std::vector<Vec3> AnimHelper::CycloidPath(Vec3 /*start*/, Vec3 end, int points, float /*maxRad*/, float addAngle,
                                          bool flip) {
    const float base = Engine::Random::Range(0.0f, 2 * kPi);
    const float final = flip ? base - addAngle : base + addAngle;
    std::vector<Vec3> path;
    for (int i = 0; i < points; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points);
        const float angle = LerpUnclamped(base, final, t);
        // Zero at the start and 1 halfway, so the loop leaves from the end point itself and comes
        // back to it.
        const float swing = std::sin(t * kPi);
        path.push_back(end + Vec3{swing * std::cos(angle), swing * std::sin(angle), 0});
    }
    path.push_back(end);
    return path;
}

// Linear and not clamped: 15 mapped from 0..10 to 0..1 gives 1.5. min1 and max1 must differ, as
// their difference is the divisor.
float AnimHelper::FitRange(float value, float min1, float max1, float min2, float max2) {
    return (value - min1) * (max2 - min2) / (max1 - min1) + min2;
}

Vec3 AnimHelper::RandomRadialVector(float length) {
    const float a = Engine::Random::Range(0.0f, 2 * kPi);
    return Vec3{std::cos(a), std::sin(a), 0} * length;
}

}  // namespace Tovask::Helpers
