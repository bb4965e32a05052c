/*
 * Plays the reward of a watched video as one coroutine and then hides the window. A views change
 * above lastViewsCount_ starts ApplyRewardThenHideWindow, which awaits the bar's fill and the
 * reward's lift, then waits for tapped_, set by the tap button. playing_ keeps a second event from
 * starting a run beside the first. held_ is made in Show, stops collecting when the run starts and
 * passes to the flight's callback, which releases it.
 */
#include "windows/WitchCinemaWindow.h"

#include <algorithm>
#include <memory>

#include "events/EventManager.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "state/witchcinema/WitchCinemaController.h"
#include "windows/BindClick.h"
#include "windows/RewardedVideo.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;
using State::WitchCinemaController;

namespace {

constexpr float kStartPause = 0.5f;
constexpr float kParticlesSeconds = 1;
constexpr float kShineIn = 0.25f;
constexpr float kShineOut = 0.75f;
constexpr float kFillDelay = 0.15f;

WitchCinemaController* Cinema() { return WitchCinemaController::Instance(); }

}  // namespace

void WitchCinemaWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(content, tapToGetReward, rewardBackground, progress, shineUnderlay, shineOverlay, rewardParticles,
              limiter, watchButton, tapButton, watchText);
    map.Remap(checkmarks);
    map.Remap(rewardIcons);
}

void WitchCinemaWindow::OnCreate() {
    GameWindow::OnCreate();
    // The videos drive the watch button; a watched one reaches this window
    // as the cinema's change of views.
    if (auto* button = watchButton.Get()) RewardedVideo().MakeWitchCinemaWatchButton(*button, watchText.Get());
    BindClick(tapButton, *this, &WitchCinemaWindow::OnTap);
    viewsChange_ =
        EventManager::Subscribe<Tovask::Events::WitchCinemaViewsChange>(this, &WitchCinemaWindow::OnViewsChange);
    windowHide_ = EventManager::Subscribe<Quenzal::Events::Window_Hide>(this, &WitchCinemaWindow::OnWindowHide);
}

void WitchCinemaWindow::OnRemoved() {
    viewsChange_.Reset();
    windowHide_.Reset();
}

void WitchCinemaWindow::Show() {
    // The baseline for OnViewsChange: a count that is not above it starts nothing.
    lastViewsCount_ = Cinema()->CurrentViews();
    ConfigureIcons(lastViewsCount_);
    if (auto* bar = progress.Get()) bar->SetFillAmount(GetFillAmount(lastViewsCount_));
    // The video's reward is paid as it is watched; the counters show it as it lands.
    held_ = std::make_shared<State::RewardHold>(State::RewardHold::Collect());
    GameWindow::Show();
    Cinema()->OnWindowShown();
}

// With 2 views, icons 0 and 1 lose their count and get a check mark, and the later ones keep the
// count. The two lists may differ in length, as each has its own loop.
void WitchCinemaWindow::ConfigureIcons(int views) {
    for (int i = 0; i < static_cast<int>(rewardIcons.size()); ++i) {
        auto* icon = rewardIcons[i].Get();
        if (!icon) continue;
        const State::SingleRewardItemInfo reward = Cinema()->GetRewardInfo(i);
        icon->Init(reward.RewardType, reward.Count, WitchCinemaController::SOURCE);
        if (auto* count = icon->countValueText.Get()) count->Object().SetActive(i >= views);
    }
    for (int i = 0; i < static_cast<int>(checkmarks.size()); ++i)
        if (auto* mark = checkmarks[i].Get()) mark->SetActive(i < views);
}

float WitchCinemaWindow::GetFillAmount(int viewsCount) const {
    const int count = static_cast<int>(fillAmounts.size());
    // Past the end of the table the bar is full: with {0, 0.2, 0.5}, 1 gives 0.2 and 3 or more
    // gives 1. A negative count reads the first entry, and an empty table gives 1.
    const int v = std::clamp(viewsCount, 0, count);
    return std::clamp(v < count ? fillAmounts[v] : 1.0f, 0.0f, 1.0f);
}

// The fifth video resets the chain right after telling it: the count it
// tells is the step to play.
void WitchCinemaWindow::OnViewsChange(const Tovask::Events::WitchCinemaViewsChange& e) {
    if (e.ViewsCount <= lastViewsCount_ || playing_) return;
    auto* controller = Controller();
    // A change that comes while the window is hidden is left alone; the next Show reads the count
    // afresh.
    if (!controller || !controller->IsVisible()) return;
    lastViewsCount_ = e.ViewsCount;
    if (held_) held_->StopCollecting();
    StartRoutine(ApplyRewardThenHideWindow(e.ViewsCount));
}

void WitchCinemaWindow::OnWindowHide(const Quenzal::Events::Window_Hide& e) {
    if (e.Window.Get() != Controller()) return;
    held_.reset();  // a reward still held and not flown shows now
    if (auto* cinema = Cinema()) cinema->OnWindowClosed();
}

Engine::Routine WitchCinemaWindow::ApplyRewardThenHideWindow(int viewsCount) {
    playing_ = true;
    // Counts start at 1 and icons at 0: the first video plays icon 0, the fifth icon 4. The clamp
    // keeps other counts inside the chain.
    const int index = std::clamp(viewsCount - 1, 0, REWARDS_CHAIN_LENGTH - 1);
    SetInput(false);
    co_await Engine::WaitForSeconds{kStartPause};
    co_await AnimateProgressFillAmount(GetFillAmount(viewsCount));
    // The list may be shorter than the chain; an empty ref then skips the particles, the lift and
    // the flight, but the tap is still awaited. A ref is kept because the icon is looked up again
    // after the waits.
    const Engine::Ref<Rewards::RewardItem> icon =
        index < static_cast<int>(rewardIcons.size()) ? rewardIcons[index] : Engine::Ref<Rewards::RewardItem>();
    if (auto* particles = rewardParticles.Get(); particles && icon) {
        particles->Object().SetPosition(icon->Object().Position());
        particles->Play();
    }
    co_await Engine::WaitForSeconds{kParticlesSeconds};
    if (icon) co_await DetachRewardAndHideContent(*icon.Get());
    // The tap needs the window's input back. After a lift the content's own group is off, so its
    // buttons stay disabled.
    SetInput(true);
    // Cleared just before the wait, so that an earlier tap does not count for this reward.
    tapped_ = false;
    co_await Engine::WaitUntil{[this] { return tapped_; }};
    SetInput(false);
    if (auto* item = icon.Get()) {
        // The hold moves into the callback, so the reset in OnWindowHide no longer ends it when
        // the window closes before the reward lands.
        item->FlyRewards([held = std::move(held_)] {
            if (held) held->Release();
        });
        // The coins fly in its place.
        if (item->rewardType == Rewards::RewardType::CURRENCY) item->Object().SetActive(false);
    }
    playing_ = false;
    // The banner may call hide later; the ref lets the callback do nothing if the window is gone
    // by then.
    Engine::Ref<WitchCinemaWindow> self(this);
    const auto hide = [self] {
        if (auto* controller = self.Get() ? self.Get()->Controller() : nullptr) controller->Hide();
    };
    if (auto* banner = rewardBackground.Get())
        banner->Hide(hide);
    else
        hide();
}

Engine::Routine WitchCinemaWindow::AnimateProgressFillAmount(float to) {
    auto* bar = progress.Get();
    if (!bar) co_return;
    const float from = bar->FillAmount();
    // A longer rise takes longer: from 0.2 to 0.4 it is 0.4 + 0.75 = 1.15 seconds, from empty to
    // full 2.75.
    const float duration = (to - from) * 2 + 0.75f;
    if (auto* particles = limiter.Get()) particles->Play();
    for (auto* shine : {shineUnderlay.Get(), shineOverlay.Get()}) {
        if (!shine) continue;
        shine->Object().SetActive(true);
        shine->SetAlpha(0);
        Engine::Tweens::Fade(*shine, 1, kShineIn)->SetEase(Engine::Ease::OutSine);
    }
    if (auto* overlay = shineOverlay.Get()) {
        // The overlay starts at the bar's fill and runs the same tween, so the two edges stay
        // together.
        overlay->SetFillAmount(from);
        Engine::Tweens::Fill(*overlay, to, duration)->SetDelay(kFillDelay).SetEase(Engine::Ease::InOutSine);
    }
    Engine::Tweens::Fill(*bar, to, duration)->SetDelay(kFillDelay).SetEase(Engine::Ease::InOutSine);
    // The wait is on time and not on the tweens, so it has to equal their delay plus duration: 1.3
    // seconds in the example above.
    co_await Engine::WaitForSeconds{kFillDelay + duration};
    if (auto* particles = limiter.Get()) particles->Stop();
    for (auto* shine : {shineUnderlay.Get(), shineOverlay.Get()})
        if (shine) Engine::Tweens::Fade(*shine, 0, kShineOut)->SetEase(Engine::Ease::OutSine);
    // The shines are switched off only after their fade has had its full time; sooner would cut it
    // short.
    co_await Engine::WaitForSeconds{kShineOut};
    for (auto* shine : {shineUnderlay.Get(), shineOverlay.Get()})
        if (shine) shine->Object().SetActive(false);
}

// The icon is touched only before the wait, so the reference need not hold through it.
Engine::Routine WitchCinemaWindow::DetachRewardAndHideContent(Rewards::RewardItem& icon) {
    if (auto* group = content.Get()) {
        // Fading alone would leave the invisible content taking taps, so its input is turned off
        // as well.
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        Engine::Tweens::Fade(*group, 0, LIFT_SECONDS);
    }
    if (auto* overlay = tapToGetReward.Get()) {
        overlay->Object().SetActive(true);
        overlay->SetInteractable(true);
        overlay->SetBlocksRaycasts(true);
    }
    if (auto* banner = rewardBackground.Get()) {
        banner->Object().SetActive(true);
        banner->Show();
        // An icon left under the fading content would vanish with it, hence the new parent before
        // the lift.
        icon.Object().SetParent(&banner->Object(), true);
        if (auto* pivot = banner->_rewardPivot.Get())
            Engine::Tweens::Move(icon.Object(), pivot->Object().Position(), LIFT_SECONDS);
    }
    Engine::Tweens::Scale(icon.Object(), LIFTED_SCALE, LIFT_SECONDS);
    // The fade, move and scale share one duration, so a single wait covers them.
    co_await Engine::WaitForSeconds{LIFT_SECONDS};
}

void WitchCinemaWindow::SetInput(bool on) {
    auto* group = Object().GetComponent<Engine::CanvasGroup>();
    if (group) group->SetInteractable(on);
}

}  // namespace Velmoran::Game::UI
