#pragma once
#include <memory>

#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/GameObject.h"
#include "state/rewards/RewardHold.h"
#include "windows/GiftRewardWindow.h"

namespace Velmoran::Game::Ad {

// The shop's offerwall entry. Its button shows the offerwall (the
// no-connection window when it cannot); when the offerwall closes or its
// credits change, credits not yet paid become gold: recorded as paid and
// added to the balance in one save. Then the shop content fades out and a
// gift panel shows the gold; its button flies the coins to the counter and
// brings the shop content back.
class OfferwallPanel : public Engine::ClonableComponent<OfferwallPanel> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> btn;
    Engine::Ref<Engine::CanvasGroup> mainContentCanvasGroup;
    // The parent of the gift panel, and the panel copied for each reward.
    Engine::Ref<Engine::GameObject> mainTransform;
    Engine::Ref<GiftRewardWindow> offerwallReward;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void OnClick();
    // Pays new credits; false when there were none.
    bool CheckCredits();

protected:
    void OnBegin() override;
    void OnRemoved() override;

private:
    void ShowReward(int gold, std::shared_ptr<State::RewardHold> held);
    void OpenGift(int gold, State::RewardHold held);
    void CloseGift();
    void ShowContentAgain(float delay);

    Engine::Ref<GiftRewardWindow> gift_;
    int checkToken_ = -1;
};

}  // namespace Velmoran::Game::Ad
