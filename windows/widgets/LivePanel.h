#pragma once
#include <string>

#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "events/records/StateEvents.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"
#include "common/TimeDelta.h"

namespace Velmoran::Game::UI {

// The lives with the time to the next one (or "full", or the unlimited
// time left). While a level runs its life is shown as not yet lost. Lives
// fly to its count.
class LivePanel : public Engine::ClonableComponent<LivePanel> {
public:
    // Set on the template.
    Engine::Ref<Engine::Label> liveCountText, timerText;
    Engine::Ref<Engine::GameObject> unlimitedIcon;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    Engine::GameObject* FlyTarget() const;
    void Refresh();
    // "1 d 3 h" from a day on, "2 h 5 min" from an hour on, else "04:09".
    static std::string GetFormatedTimeString(Quenzal::State::Common::TimeDelta span);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnBegin() override;
    void OnRemoved() override;

private:
    void OnTimerChange(const Quenzal::Events::Lives_TimerChange&) { Refresh(); }
    void OnHeldRewardsRelease(const Tovask::Events::HeldRewards_Release&) { Refresh(); }

    Quenzal::Events::Subscription timerChange_;
    Quenzal::Events::Subscription heldRewardsRelease_;
};

}  // namespace Velmoran::Game::UI
