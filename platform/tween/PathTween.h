#pragma once
#include <functional>
#include <vector>

#include "platform/Vector.h"
#include "platform/tween/PropertyTween.h"

namespace Engine {

enum class PathType {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through every point
};

// Moves a vector value from where it is when the tween starts through the
// waypoints, at even speed along the way (the curve is cut into `resolution`
// straight pieces between two waypoints), ending exactly on the last one.
class PathTween final : public PropertyTween<Vec3> {
public:
    PathTween(Getter get, Setter set, std::vector<Vec3> waypoints, float duration, PathType type,
              int resolution = 10);

    // The drawn path, start first; empty until the tween starts.
    const std::vector<Vec3>& Points() const { return points_; }

protected:
    void OnStartup() override;
    void Apply(float e) override;

private:
    std::vector<Vec3> waypoints_;
    PathType type_;
    int resolution_;
    std::vector<Vec3> points_;
    std::vector<float> distances_;  // along the path to each point
};

}  // namespace Engine
