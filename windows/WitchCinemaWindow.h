#pragma once
#include <memory>
#include <vector>

#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "events/records/WindowEvents.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/rewards/RewardHold.h"
#include "windows/GameWindow.h"
#include "windows/rewards/RewardItem.h"
#include "windows/widgets/RewardBackground.h"

namespace Velmoran::Game::UI {

// The witch cinema's chain of five videos: each step's reward with its
// count, a check mark on the steps watched and a bar filled as far as the
// chain has come. Its watch button is the videos' (IRewardedVideo), and
// plays the next video once the cinema's cooldown is over. The controller
// pays a watched video's reward at once;
// the window then fills the bar, lifts the reward onto the banner, waits for
// a tap, flies it to its counter and closes.
class WitchCinemaWindow : public GameWindow<WitchCinemaWindow> {
public:
    static constexpr int REWARDS_CHAIN_LENGTH = 5;
    static constexpr float LIFT_SECONDS = 0.5f;
    static constexpr float LIFTED_SCALE = 1.5f;

    // Set on the template.
    Engine::Ref<Engine::CanvasGroup> content, tapToGetReward;
    Engine::Ref<Map::UI::RewardBackground> rewardBackground;
    Engine::Ref<Engine::Image> progress, shineUnderlay, shineOverlay;
    std::vector<Engine::Ref<Engine::GameObject>> checkmarks;
    std::vector<Engine::Ref<Rewards::RewardItem>> rewardIcons;
    Engine::Ref<Engine::ParticleSystem> rewardParticles, limiter;
    // The bar's fill after n watched videos, at index n.
    std::vector<float> fillAmounts;
    Engine::Ref<Engine::Button> watchButton, tapButton;
    Engine::Ref<Engine::Label> watchText;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show();
    float GetFillAmount(int viewsCount) const;
    bool IsPlayingReward() const { return playing_; }

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void ConfigureIcons(int views);
    void OnViewsChange(const Tovask::Events::WitchCinemaViewsChange& e);
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);
    void OnTap() { tapped_ = true; }
    Engine::Routine ApplyRewardThenHideWindow(int viewsCount);
    Engine::Routine AnimateProgressFillAmount(float to);
    Engine::Routine DetachRewardAndHideContent(Rewards::RewardItem& icon);
    void SetInput(bool on);

    int lastViewsCount_ = 0;
    bool tapped_ = false;
    bool playing_ = false;
    // What the video paid, held from the counters until its flight lands;
    // shared so that the component stays copyable.
    std::shared_ptr<State::RewardHold> held_;
    Quenzal::Events::Subscription viewsChange_;
    Quenzal::Events::Subscription windowHide_;
};

}  // namespace Velmoran::Game::UI
