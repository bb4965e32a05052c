#pragma once
#include <functional>
#include <vector>

#include "platform/Vector.h"

namespace Tovask::Helpers {

// Point paths for flying objects, in world coordinates, each ending exactly
// on its target; and two small numeric helpers. Random draws come from the
// engine's global stream.
class AnimHelper {
public:
    using Curve = std::function<float(float)>;

    // points + 1 points from start to end, bulging by magnitude x |end -
    // start| to the left of the flight at its widest; `clockwise` changes
    // nothing. With 0 points: the end alone.
    static std::vector<Engine::Vec3> ArcPath(Engine::Vec3 start, Engine::Vec3 end, int points, float magnitude,
                                             bool clockwise = false);
    // 4 points of a coin bursting out in a random direction, then flying in.
    static std::vector<Engine::Vec3> GoldPath(Engine::Vec3 start, Engine::Vec3 end, float minRadius, float maxRadius);
    // points + 1 points spiralling into `end`: the distance curve says how
    // much of the way is done, the angle curve how far the object has turned.
    static std::vector<Engine::Vec3> SpiralPath(Engine::Vec3 start, Engine::Vec3 end, int points, const Curve& distCurve,
                                                const Curve& angleCurve, float addAngle, bool flip);
    // points + 1 points looping out of `end` and back, at most 1 unit away;
    // `start` and `maxRad` change nothing.
    static std::vector<Engine::Vec3> CycloidPath(Engine::Vec3 start, Engine::Vec3 end, int points, float maxRad,
                                                 float addAngle, bool flip);
    static float FitRange(float value, float min1, float max1, float min2, float max2);
    static Engine::Vec3 RandomRadialVector(float length);
};

}  // namespace Tovask::Helpers
