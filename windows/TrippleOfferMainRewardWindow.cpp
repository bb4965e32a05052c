/*
 * Fades a set of reward views in, holds them and fades them out, 4.95 s in all.
 */
#include "windows/TrippleOfferMainRewardWindow.h"

#include <stdexcept>

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Velmoran::Game::UI {

namespace {
constexpr float kFadeIn = 0.2f, kStay = 4.0f, kFadeOut = 0.75f;
}  // namespace

void TrippleOfferMainRewardWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(canvasGroup, viewRewards);
}

void TrippleOfferMainRewardWindow::Init(const State::RewardPackItemInfo& rewards) {
    if (auto* group = canvasGroup.Get()) group->SetAlpha(0);
    // Views and rewards are paired by index, so the counts must match before the loop reads either
    // list.
    if (rewards.Rewards.size() != viewRewards.size()) throw std::length_error("rewardsInfo.Count != viewRewards.Length");
    for (std::size_t i = 0; i < viewRewards.size(); ++i)
        if (auto* view = viewRewards[i].Get())
            view->Init(rewards.Rewards[i].RewardType, rewards.Rewards[i].Count, "tripple_offer_reward");
}

void TrippleOfferMainRewardWindow::Show() {
    auto* group = canvasGroup.Get();
    if (group == nullptr) return;
    // Stops an earlier showing, whose pending fade-out would otherwise hide this one.
    if (fade_) fade_->Kill();
    fade_ = Engine::Tweens::Fade(*group, 1, kFadeIn);
    fade_->OnComplete([this] {
        // fade_ moves on to each new step, so Kill reaches whichever one is running.
        fade_ = Engine::Tweens::Delay(kStay, [this] {
            if (auto* shown = canvasGroup.Get()) fade_ = Engine::Tweens::Fade(*shown, 0, kFadeOut);
        });
    });
}

void TrippleOfferMainRewardWindow::OnRemoved() {
    // The pending callbacks use this, so they must not outlive the window.
    if (fade_) fade_->Kill();
}

}  // namespace Velmoran::Game::UI
