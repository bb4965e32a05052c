#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::Match {

// One slot of the goal panel: the goal's icon, its visible count and the
// checkmark that takes the count's place once the goal is done. Each step
// down pulses the icon and the count under a small burst; reaching 0 swells
// the slot under a burst drawn over the panel (so the swell does not scale
// it), then shows the checkmark.
class GoalSlotView {
public:
    static constexpr float PulseUp = 1.15f, PulseDown = 0.9f;
    static constexpr float PulseRise = 0.1f, PulseDip = 0.2f, PulseSettle = 0.1f, CountReturn = 0.3f;
    static constexpr float CompletionScale = 1.25f, CompletionDuration = 0.15f, CompletionHold = 0.5f;

    // The slot under `panel` at `at`; its completion burst under `over`, which holds the panel.
    void Build(Engine::GameObject& panel, Engine::GameObject& over, int index, const std::string& icon, int count,
               Engine::Vec2 at);
    void ShowCount(int visibleCount, bool completed);
    Engine::GameObject* Icon() const { return icon_.Get(); }

private:
    void StopPulse();
    void Pulse();
    void Complete();

    Engine::Ref<Engine::GameObject> slot_, icon_, check_, updateFx_, completionFx_;
    Engine::Ref<Engine::Label> count_;
};

}  // namespace Velmoran::Game::Match
