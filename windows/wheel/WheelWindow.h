#pragma once
#include <vector>

#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "presentation/windows/WindowController.h"
#include "state/defs/economy/RewardPackItemInfo.h"
#include "windows/GiftRewardWindow.h"
#include "windows/wheel/FortuneWheelItem.h"
#include "windows/wheel/FortuneWheelSpinner.h"

namespace Velmoran::Game::UI {

// What the free and the paid fortune wheel windows share: the sectors, the
// timer, the spin and stop buttons and the prize's gift. The prize is won,
// used and paid before the wheel turns (each window's spin step); the wheel
// then turns to its sector and the gift only shows it, flying it to its
// counters on the collect press. From the spin until the prize is collected
// the window cannot be closed; it hides itself 2 s after the collect press.
class WheelWindow : public Engine::Component {
public:
    using WindowController = Quenzal::Common::UI::WindowController;

    // Set on the template.
    Engine::Ref<Engine::Label> timer;
    Engine::Ref<Engine::Button> spinBtn, stopBtn, closeBtn;
    Engine::Ref<FortuneWheelSpinner> spinner;
    std::vector<Engine::Ref<FortuneWheelItem>> items;
    Engine::Ref<Engine::CanvasGroup> mainContentCanvasGroup;
    Engine::Ref<Engine::GameObject> mainTransform;
    Engine::Ref<GiftRewardWindow> rewardWndTemplate;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    WindowController* Controller() const { return controller_.Get(); }
    // The close button and the background tap.
    void SetCanHideWindow(bool value);

protected:
    void OnCreate() override;
    // Every frame: the time left of the spin on offer.
    void OnUpdate() override;
    // Shows the window with its buttons bound and the sectors configured.
    void ShowWheel();
    // The wheel turns towards the sector won.
    void StartSpin(int sector);

    virtual void ConfigureItems() = 0;
    virtual void OnSpinPressed() = 0;
    virtual State::RewardPackItemInfo Prize(int sector) const = 0;
    virtual const char* PrizeSource() const = 0;
    virtual GiftRewardWindow* GiftTemplate(const State::RewardPackItemInfo& prize) const;
    // Runs once the window has hidden itself.
    virtual void AfterHide() {}

private:
    void OnStopPressed();
    void OnStopped();
    Engine::Routine RewardRoutine();
    void OnCollect(const Engine::Ref<GiftRewardWindow>& gift);
    Engine::Routine CloseRoutine();

    Engine::Ref<WindowController> controller_;
    int sector_ = 0;
};

}  // namespace Velmoran::Game::UI
