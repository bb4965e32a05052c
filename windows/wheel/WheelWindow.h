#pragma once
#include <memory>
#include <optional>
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
#include "state/rewards/RewardHold.h"
#include "state/time/OffTimer.h"
#include "windows/GiftRewardWindow.h"
#include "windows/wheel/FortuneWheelItem.h"
#include "windows/wheel/FortuneWheelSpinner.h"

namespace Velmoran::Game::UI {

// What the free and the paid fortune wheel windows share: the sectors, the
// timer, the spin and stop buttons and the prize's gift. The prize is won,
// used and paid before the wheel turns (each window's spin step), held from
// the counters; the wheel then turns to its sector and the gift only shows
// it, flying it to its counters on the collect press. Until then the timer
// goes on counting the spin being turned. From the spin until the prize is
// collected the window cannot be closed; it hides itself 2 s after the
// collect press. A template without its gift is logged: the prize stays
// paid and the window closes as after a collect.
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
    // The sectors a spin rolls over: the spinner's and the rewards', the
    // smaller when they differ (logged as the window is set up).
    int Sectors() const { return sectors_; }
    // The timer keeps the spin's time from now until the prize is collected.
    void KeepSpinTime();
    void ReleaseSpinTime() { spinTime_.reset(); }
    // Rewards paid from now on are the prize's, held until its flight lands.
    void CollectPrize();
    void StopCollectingPrize();
    void DropPrize() { prize_.reset(); }
    // The wheel turns towards the sector won.
    void StartSpin(int sector);

    virtual int DefinedRewards() const = 0;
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
    void CheckSectors();
    Engine::Routine RewardRoutine();
    void OnCollect();
    Engine::Routine CloseRoutine();

    Engine::Ref<WindowController> controller_;
    Engine::Ref<GiftRewardWindow> gift_;
    int sector_ = 0;
    int sectors_ = 0;
    std::optional<Quenzal::State::Common::OffTimer> spinTime_;
    // Shared so that the component stays copyable; a template holds nothing.
    std::shared_ptr<State::RewardHold> prize_;
};

}  // namespace Velmoran::Game::UI
