/*
 * Cuts a path into straight pieces when the tween starts, then places the value by distance along
 * them. OnStartup takes the current value as the first knot and fills points_ and distances_ index
 * for index; Apply reads both, so it must run after OnStartup.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>

#include "platform/tween/Lerp.h"

namespace Engine {
namespace {

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents.
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

}  // namespace

PathTween::PathTween(Getter get, Setter set, std::vector<Vec3> waypoints, float duration, PathType type,
                     int resolution)
    : PropertyTween(std::move(get), std::move(set), duration),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(std::max(1, resolution)) {
    // Another ease would make the speed along the path uneven.
    SetEase(Ease::Linear);
}

void PathTween::OnStartup() {
    std::vector<Vec3> knots{get_()};
    knots.insert(knots.end(), waypoints_.begin(), waypoints_.end());
    points_.assign(1, knots.front());
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        if (type_ == PathType::Linear) {
            points_.push_back(knots[i + 1]);
            continue;
        }
        // The ends are continued straight, so the curve starts and ends on the knots.
        const Vec3 before = i > 0 ? knots[i - 1] : knots[i] * 2 - knots[i + 1];
        // A missing neighbour is mirrored: knots 2 and 5 are continued to 8.
        const Vec3 after = i + 2 < knots.size() ? knots[i + 2] : knots[i + 1] * 2 - knots[i];
        // Starts at 1 because the piece's first knot is already stored; the last is pushed as
        // given, free of rounding.
        for (int step = 1; step < resolution_; ++step)
            points_.push_back(CatmullRom(before, knots[i], knots[i + 1], after, static_cast<float>(step) / resolution_));
        points_.push_back(knots[i + 1]);
    }
    distances_.assign(1, 0.0f);
    for (std::size_t i = 1; i < points_.size(); ++i)
        distances_.push_back(distances_.back() + (points_[i] - points_[i - 1]).Length());
}

void PathTween::Apply(float e) {
    // A path without length has no piece to interpolate on.
    if (points_.size() == 1 || distances_.back() <= 0) return set_(points_.back());
    // Clamping holds overshooting eases at the ends of the path.
    const float at = std::clamp(e, 0.0f, 1.0f) * distances_.back();
    // Finds the first point beyond the distance: with distances 0, 3, 7 and at = 5, i is 2 and the
    // value lies halfway between points 1 and 2.
    auto next = std::upper_bound(distances_.begin(), distances_.end(), at);
    if (next == distances_.end()) return set_(points_.back());
    const auto i = static_cast<std::size_t>(next - distances_.begin());
    const float piece = distances_[i] - distances_[i - 1];
    set_(Lerp(points_[i - 1], points_[i], piece > 0 ? (at - distances_[i - 1]) / piece : 1.0f));
}

}  // namespace Engine
