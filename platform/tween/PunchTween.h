#pragma once
#include <functional>

#include "platform/Vector.h"
#include "platform/tween/PropertyTween.h"

namespace Engine {

// Throws a vector value towards rest + punch and lets it swing back and forth
// `vibrato` times, dying out, to rest where it started. `elasticity` (0 to 1)
// is how far the swings go past the rest point, against the punch.
class PunchTween final : public PropertyTween<Vec3> {
public:
    PunchTween(Getter get, Setter set, Vec3 punch, float duration, int vibrato, float elasticity);

protected:
    void OnStartup() override { rest_ = get_(); }
    void Apply(float e) override;

private:
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
    Vec3 rest_{};
};

}  // namespace Engine
