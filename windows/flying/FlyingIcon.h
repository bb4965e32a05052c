#pragma once
#include <array>
#include <functional>
#include <vector>

#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/tween/Sequence.h"

namespace Velmoran::Game::UI {

// An icon that fades in, flies along a path and fades out: every reward,
// coin, star and booster flight of the game. When the flight ends it calls
// back and deactivates itself.
class FlyingIcon : public Engine::ClonableComponent<FlyingIcon> {
public:
    // The picture and count a flight shows, set on the template (either may
    // be absent); a reward configures them before it flies.
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Label> _count;
    // Phase timings in seconds, set on the template.
    float _pauseBeforeAppear = 0;
    float _appearDuration = 0.5f;
    float _appearFadeDurationFactor = 0.2f;
    float _pauseAfterAppear = 0.3f;
    float _flyDuration = 1;
    Engine::Ease _flyMoveEase = Engine::Ease::InOutSine;
    float _pauseAfterFly = 0;
    float _disappearDuration = 0.5f;
    float _disappearFadeDurationFactor = 0.25f;
    // The trail effect's emission over distance.
    float trailRateOverDistance = 1;

    FlyingIcon() = default;
    FlyingIcon(const FlyingIcon& other);
    void RemapAfterClone(const Engine::CloneMap& map) override;

    // Kills a running flight first.
    void StartFly(std::vector<Engine::Vec3> points, std::function<void()> callback = {});
    // One spread per timing, in phase order (pause before appear, appear,
    // pause after appear, fly, pause after fly, disappear): each timing is
    // multiplied by a random factor in [1 - spread, 1 + spread].
    void RandomiseTimings(float pauseBeforeAppear, float appear, float pauseAfterAppear, float fly, float pauseAfterFly,
                          float disappear);
    void MultiplyParticlesOverDistance(float factor) { trailRateOverDistance *= factor; }
    // Start to end of the whole flight.
    float TotalDuration() const;
    bool IsFlying() const { return seq_ && seq_->IsActive(); }

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void Finish();

    Engine::Ref<Engine::CanvasGroup> canvasGroup_;
    Engine::SequenceHandle seq_;
    std::function<void()> flyCompleteCallback_;
};

}  // namespace Velmoran::Game::UI
