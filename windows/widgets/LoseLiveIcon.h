#pragma once
#include "events/Subscription.h"
#include "events/records/StateEvents.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::UI {

// The life a restart costs: a lost heart, or while lives are unlimited the
// unlimited heart with the time left.
class LoseLiveIcon : public Engine::ClonableComponent<LoseLiveIcon> {
public:
    // Set on the template.
    Engine::Ref<Engine::GameObject> loseIcon, unlimIcon;
    Engine::Ref<Engine::Label> timerText;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void Refresh();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnBegin() override { Refresh(); }

private:
    void OnTimerChange(const Quenzal::Events::Lives_TimerChange&) { Refresh(); }

    Quenzal::Events::Subscription timerChange_;
};

}  // namespace Velmoran::Game::UI
