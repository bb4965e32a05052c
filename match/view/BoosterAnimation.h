#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// The use animation of one armed booster, a component on its picture under
// the boosters' screen canvas. It waits at its start point while the booster
// is armed; played at the tapped cell it flies there, bursts through its
// animator's "explode" and ends itself when that animation completes. Not
// played, it is finished by the disarming.
class BoosterAnimation final : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    static constexpr const char* EXPLODE_KEY = "explode";
    // The event of the "explode" animation after which the instance ends itself.
    static constexpr const char* COMPLETE_EVENT = "OnUseComplete";
    static constexpr float FlightDuration = 0.3f;
    static constexpr float BurstDuration = 0.3f;

    // What one booster's animation is made from.
    struct Template {
        std::string sprite;
        float applicationDelay = 0.5f;
        // Pushes on what stands around the cell; none for a booster without a wave.
        std::function<void(State::Common::PositionInfo)> explosionWave{};
    };

    // A new instance under `parent`, inactive, at `start` (screen pixels);
    // `cellOnScreen` says where a board cell is drawn.
    static BoosterAnimation& Create(Engine::GameObject& parent, const Template& from, Engine::Vec2 start,
                                    std::function<Engine::Vec2(State::Common::PositionInfo)> cellOnScreen);

    float applicationDelay = 0.5f;

    void Prepare();
    // Plays the use at the cell; the seconds until the booster's impact.
    float PlayExplode(State::Common::PositionInfo pos);
    // Hides the instance and removes it 0.5 s later.
    void AnimationsFinished();

    void OnAnimationEvent(const std::string& name) override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Animator> animator_;
    std::function<void(State::Common::PositionInfo)> explosionWave_;
    std::function<Engine::Vec2(State::Common::PositionInfo)> cellOnScreen_;
    bool finished_ = false;
};

}  // namespace Velmoran::Game::Match
