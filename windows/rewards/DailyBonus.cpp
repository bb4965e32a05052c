/*
 * Runs one day's cell: Init loads the pack and shows its state, a tap grants the pack at once, and
 * a routine then plays the check mark and opens the reveal. The hold collected around the grant
 * passes through held_ into the reveal window. taking_ covers the time from the tap to the end of
 * the routine and blocks further taps. The endless pulse lives in shakeSequence_ and is stopped
 * before a new one starts, when the day is taken and when the cell is removed.
 */
#include "windows/rewards/DailyBonus.h"

#include <map>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "platform/Debug.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "presentation/helpers/TweenHelper.h"
#include "presentation/windows/WindowManager.h"
#include "windows/IntroduceDailyBonusWindow.h"

namespace Velmoran::Game::Rewards {
namespace {

using Quenzal::Common::TweenHelper;
using Quenzal::State::DailyRewardsController;

constexpr const char* kSource = "daily_bonus";

const std::map<DailyBonus::Days, std::string>& DaysDictionary() {
    using enum DailyBonus::Days;
    static const std::map<DailyBonus::Days, std::string> days{{DAY1, "day1"}, {DAY2, "day2"}, {DAY3, "day3"},
                                                              {DAY4, "day4"}, {DAY5, "day5"}, {DAY6, "day6"},
                                                              {DAY7, "day7"}};
    return days;
}

DailyRewardsController& Controller() { return *DailyRewardsController::Instance(); }

Engine::TweenHandle Eased(Engine::TweenHandle tween, Engine::Ease ease) {
    tween->SetEase(ease);
    return tween;
}

void SetContentInput(Engine::CanvasGroup* content, bool on) {
    if (!content) return;
    content->SetInteractable(on);
    content->SetBlocksRaycasts(on);
}

}  // namespace

void DailyBonus::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(checkmarkAnimation, giftReward, rewardItem, mainContentCanvasGroup, mainTransform, readyGlow, tapHint);
}

void DailyBonus::OnCreate() {
    if (auto* button = Object().GetComponent<Engine::Button>()) {
        // The listener keeps a Ref instead of a bare pointer, so a tap that comes after the cell
        // is gone finds null and does nothing.
        Engine::Ref<DailyBonus> self(this);
        button->AddListener([self] {
            if (auto* cell = self.Get()) cell->TryGetReward();
        });
    }
}

void DailyBonus::OnRemoved() { StopIdleAnimation(); }

void DailyBonus::Init() {
    InitDailyItems();
    if (auto* check = checkmarkAnimation.Get()) check->Init(Controller().DayIsCompleted(day));
    if (auto* hint = tapHint.Get()) hint->SetActive(DayRewardIsReady());
    TryActiveIdleAnimation();
}

// A day whose pack the definitions lack shows no reward; it can still be taken.
void DailyBonus::InitDailyItems() {
    const auto found = DaysDictionary().find(day);
    if (found == DaysDictionary().end()) {
        Engine::Debug::LogError("cant find daily reward pack by key " + std::to_string(static_cast<int>(day)));
        return;
    }
    currentDayRewardPackId_ = found->second;
    packInfo_ = DailyRewardsController::TryGetRewardPackInfo(currentDayRewardPackId_);
    auto* item = rewardItem.Get();
    if (!packInfo_ || packInfo_->Rewards.empty()) {
        if (item) item->Object().SetActive(false);
        return;
    }
    // Extra rewards are logged and the cell shows just the first, but TryGetReward still passes
    // the whole pack on: with three rewards, one is pictured and three are granted.
    if (packInfo_->Rewards.size() != 1) Engine::Debug::LogError("does not support more than one item");
    const auto& reward = packInfo_->Rewards.front();
    if (item) item->Init(reward.RewardType, reward.Count, kSource);
}

bool DailyBonus::DayRewardIsReady() const {
    // Both conditions are needed: while DAY3 is current, DAY2 and DAY4 are not ready, and DAY3
    // itself is ready only once the controller says so.
    return Controller().GetCurrentRewardedDay() == day && Controller().IsReady();
}

void DailyBonus::TryActiveIdleAnimation() {
    if (!DayRewardIsReady()) return;
    // Init may run again on a pulsing cell; without this, two sequences would scale the same
    // object.
    StopIdleAnimation();
    if (auto* glow = readyGlow.Get()) glow->Play();
    shakeSequence_ = TweenHelper::CreateSequence(this);
    // One round takes two seconds: one second up to 1.2, half a second back to 1 and half a second
    // of rest.
    shakeSequence_->Append(Eased(Engine::Tweens::Scale(Object(), 1.2f, 1), Engine::Ease::InOutSine));
    shakeSequence_->Append(Eased(Engine::Tweens::Scale(Object(), 1, 0.5f), Engine::Ease::InOutSine));
    shakeSequence_->AppendInterval(0.5f);
    shakeSequence_->SetLoops(-1, Engine::LoopType::Restart);
}

void DailyBonus::StopIdleAnimation() {
    if (!shakeSequence_) return;
    shakeSequence_ = TweenHelper::ResetSequence(shakeSequence_, false);
    // The sequence can be cut at any point of the pulse, say at scale 1.1, so the size is put back
    // by hand.
    Object().SetLocalScale({1, 1, 1});
}

void DailyBonus::TryGetReward() {
    // A second tap before the reveal shows is part of the same take, not a
    // tap on a day already taken: it would open the introduction over the reveal.
    if (taking_) return;
    if (!DayRewardIsReady()) {
        Quenzal::Common::UI::WindowManager::ShowWindow<Game::UI::IntroduceDailyBonusWindow>(
            [](Game::UI::IntroduceDailyBonusWindow& window) { window.Show(); });
        return;
    }
    StopIdleAnimation();
    if (auto* glow = readyGlow.Get()) glow->Stop();
    if (auto* hint = tapHint.Get()) hint->SetActive(false);
    // Collecting must start before TakeReward and stop right after it, so that the hold covers
    // this grant and the counters don't show it before the reveal flies it.
    auto held = Velmoran::State::RewardHold::Collect();
    // A day without a pack is taken with an empty one, which still moves the controller on.
    Controller().TakeReward(packInfo_ ? *packInfo_ : Velmoran::State::RewardPackItemInfo{});
    held.StopCollecting();
    held_ = std::make_shared<Velmoran::State::RewardHold>(std::move(held));
    // Fired after the grant, so listeners that ask the controller find the day already taken.
    Quenzal::Events::EventManager::Fire(Tovask::Events::DailyRewardCompleted{});
    taking_ = true;
    StartRoutine(GetRewardsRoutine());
}

// The pack was granted by the tap; the reveal only shows it and flies it.
Engine::Routine DailyBonus::GetRewardsRoutine() {
    auto* content = mainContentCanvasGroup.Get();
    SetContentInput(content, false);
    if (auto* check = checkmarkAnimation.Get()) {
        check->Object().SetActive(true);
        check->Play(true);
    }
    co_await Engine::WaitForSeconds{0.1f};
    // The fade takes 0.25 of the 0.5 seconds waited next, so the content has been invisible for a
    // moment when the reveal is spawned.
    if (content) Engine::Tweens::Fade(*content, 0, 0.25f);
    co_await Engine::WaitForSeconds{0.5f};
    if (auto* check = checkmarkAnimation.Get()) check->Init(true);
    // The reveal's callback may come long after this routine, so it too goes through a Ref to the
    // cell.
    Engine::Ref<DailyBonus> self(this);
    if (packInfo_ && !packInfo_->Rewards.empty())
        reveal_ = GiftRewardWindow::Spawn(giftReward.Get(), mainTransform.Get(), "DailyBonus", [self] {
            if (auto* cell = self.Get()) cell->OnRevealCollected();
        });
    if (auto* reveal = reveal_.Get()) {
        // The hold is moved into the reveal, which from here on decides when the counters catch
        // up; the cell keeps none.
        reveal->ShowPaidGift(*packInfo_, kSource, held_ ? std::move(*held_) : Velmoran::State::RewardHold{});
    } else if (content) {
        // Without a reveal OnRevealCollected won't be called, so the content and its input are
        // restored here; otherwise the window would stay faded out and deaf to taps.
        Engine::Tweens::Fade(*content, 1, 0.25f);
        SetContentInput(content, true);
    }
    held_.reset();
    co_await Engine::WaitForSeconds{0.2f};
    // Cleared about 0.8 seconds after the tap (0.1 + 0.5 + 0.2); from then on a tap on this day is
    // judged by DayRewardIsReady again.
    taking_ = false;
}

void DailyBonus::OnRevealCollected() {
    if (auto* content = mainContentCanvasGroup.Get()) {
        // Only the fade waits two seconds, while the rewards fly; input comes back at once.
        Engine::Tweens::Fade(*content, 1, 0.25f)->SetDelay(2);
        SetContentInput(content, true);
    }
    if (auto* reveal = reveal_.Get()) reveal->DisableGiftWindowAndGetRewards();
}

}  // namespace Velmoran::Game::Rewards
