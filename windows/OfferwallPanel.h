#pragma once
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "windows/flying/FlyingIcon.h"

namespace Velmoran::Game::Ad {

// The shop's offerwall entry. Its button shows the offerwall (the
// no-connection window when it cannot); when the offerwall closes or its
// credits change, credits not yet paid become gold: recorded as paid and
// added to the balance in one save, then the shop content pauses and the
// coins fly to the gold counter.
class OfferwallPanel : public Engine::ClonableComponent<OfferwallPanel> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> btn;
    Engine::Ref<Engine::CanvasGroup> mainContentCanvasGroup;
    Engine::Ref<UI::FlyingIcon> _flyingGoldPrebab;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void OnClick();
    // Pays new credits; false when there were none.
    bool CheckCredits();

protected:
    void OnBegin() override;
    void OnRemoved() override;

private:
    void ShowReward();

    int checkToken_ = -1;
};

}  // namespace Velmoran::Game::Ad
