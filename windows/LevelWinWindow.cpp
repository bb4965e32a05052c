/*
 * Presents a win whose rewards are already in the balances, then leads back to the map. Show
 * stores the attempt and works out its reward, sets up the buttons and starts the counters from
 * the old balances; the piggy bank routine may run before the window's own animation. Doubling
 * adds the stored reward to the balance a second time, and collecting counts the counters up to
 * the current balances before the map opens. Button and video callbacks hold a reference to the
 * window and check it, as they may arrive after it is gone.
 */
#include "windows/LevelWinWindow.h"

#include <string>

#include "core/utils/CompositeFormat.h"
#include "platform/Time.h"
#include "platform/tween/TransformTweens.h"
#include "presentation/helpers/AnimHelper.h"
#include "presentation/sound/Sound.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/balance/BalanceController.h"
#include "state/links/IAnalytics.h"
#include "state/links/IEconomyHooks.h"
#include "state/links/IStoryProgress.h"
#include "state/links/Outlet.h"
#include "state/links/RegisteredAs.h"
#include "state/map/MapController.h"
#include "state/piggybank/PiggyBankController.h"
#include "state/progress/ProgressController.h"
#include "state/rewards/RewardController.h"
#include "windows/CountingText.h"
#include "windows/RewardedVideo.h"
#include "windows/flying/FlyingResourcesManager.h"

namespace Velmoran::Game::UI {

namespace {

constexpr float kGoldCountDelay = 1.0f;

// Shared by the first gold text and the doubling count, so the number keeps its format while it
// grows.
std::string GoldFormat() { return State::RewardController::GetRewardCountFormatString(Rewards::RewardType::CURRENCY); }

}  // namespace

void LevelWinWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(starsPanel, userGoldBalance, userStarsBalance, _flyingStarPrebab, _flyingGoldPrebab,
              mainStarTransform, goldCountText, goldTransform, doubleGoldParticles, animatorController, greenButton,
              goldImage, piggyBankPanel, piggyBankAnim);
}

void LevelWinWindow::Show(const State::LevelAttemptStats& stats, const State::Common::PriceInfo& oldBalance,
                          int oldStarsValue) {
    const auto& state = *Quenzal::State::GameState::Instance();
    // Without the tasks interface the map counts as still needing stars, so a first win shows its
    // star.
    const auto* tasks = State::RegisteredAs<State::ITaskProgress>(state);
    allStarsIsCollected_ = tasks && tasks->AllStarsIsCollected();
    GameWindow::Show();
    if (auto* buttons = greenButton.Get()) buttons->DisableButtons();
    stats_ = stats;
    const auto* level = State::DefsController::Instance()->GetLevelInfoById(stats.LevelId);
    const auto* rewards = State::RegisteredAs<State::ILevelRewards>(state);
    // If the level or the rewards interface is missing, the reward is zero: the gold part is
    // hidden and no video is offered.
    reward_ = rewards && level ? rewards->CalcRewardForLevel(stats.Repeated, level->DifficultyLevel)
                               : State::Common::PriceInfo::Zero();
    const int gold = reward_.HardCurrency();
    if (auto* picture = goldImage.Get()) picture->SetActive(gold > 0);
    if (auto* text = goldCountText.Get())
        text->SetText(gold > 0 ? Quenzal::Utils::Format(GoldFormat(), gold) : std::string());
    // Collecting is always offered, so a level that pays no gold still leads
    // back to the map; the video only doubles something.
    SetUpButtons(gold > 0 && RewardedVideo().VideoIsReady());
    // The counters start from the values before the win, because RewardRoutine later runs them up
    // to the balances that already contain it.
    if (auto* text = userGoldBalance.Get()) text->Init(oldBalance.HardCurrency(), kGoldCountDelay);
    if (auto* text = userStarsBalance.Get()) text->Init(oldStarsValue, 0);
    if (auto* star = mainStarTransform.Get()) star->SetActive(!ShowsRepeatableReward());
    // Asked once per win: a full bank uses up one of its overflow showings.
    auto* bank = State::PiggyBankController::Instance();
    // Both references are required here because PiggyBankRoutine uses them without a check before
    // its wait.
    if (bank && bank->CheckShowCollectingAnimation() && piggyBankAnim && piggyBankPanel) {
        StartRoutine(PiggyBankRoutine());
        return;
    }
    if (auto* anim = piggyBankAnim.Get()) anim->Object().SetActive(false);
    AnimateContent();
}

// The panel drops in, the coins fly into the bank, and the panel drops out
// again before the window's own content plays.
Engine::Routine LevelWinWindow::PiggyBankRoutine() {
    const Engine::Ref<PiggyBankAnim> anim = piggyBankAnim;
    const Engine::Ref<SkipablePanelAnim> panel = piggyBankPanel;
    panel->Object().SetActive(true);
    anim->Object().SetActive(true);
    // Started before the wait on the panel, so the coins move while the panel is dropping in,
    // staying and leaving.
    anim->Animate(State::PiggyBankController::CalcGoldReward(stats_));
    co_await panel->ShowThenHide();
    // The references are read again because either object may have been destroyed during the wait.
    if (auto* shown = anim.Get()) shown->Object().SetActive(false);
    if (auto* shown = panel.Get()) shown->Object().SetActive(false);
    AnimateContent();
}

void LevelWinWindow::AnimateContent() {
    Quenzal::Sound::Play(Quenzal::Sound::AudioEvent::Win);
    if (auto* animator = animatorController.Get()) {
        animator->SetBool("animateContent", true);
        animator->SetBool("showRepeatableReward", ShowsRepeatableReward());
    }
}

// Depends on two fields that Show sets before its first use, so the star, the animator and the
// collect flight agree within one win.
bool LevelWinWindow::ShowsRepeatableReward() const { return stats_.Repeated || allStarsIsCollected_; }

void LevelWinWindow::SetUpButtons(bool withVideo) {
    auto* buttons = greenButton.Get();
    if (!buttons) return;
    // Handlers left from an earlier Show are dropped before the new ones are bound.
    buttons->RemoveListeners();
    Engine::Ref<LevelWinWindow> self(this);
    buttons->InitGetButton([self] {
        if (auto* window = self.Get()) window->OnCollect();
    });
    if (withVideo)
        buttons->InitX2Button([self] {
            if (auto* window = self.Get()) window->OnDouble();
        });
    buttons->ActiveDoubleButtons(withVideo);
}

// The reward was granted once before the window opened, so one more addition makes it double: with
// 100 gold before the win and a reward of 20, the balance goes from 120 to 140. The whole reward
// is added, while analytics gets only its gold.
void LevelWinWindow::OnDouble() {
    Engine::Ref<LevelWinWindow> self(this);
    RewardedVideo().ShowRewardedAd(AdType::FINISH_LEVEL_X2, [self](bool rewarded) {
        auto* window = self.Get();
        if (!window) return;
        if (rewarded) {
            window->AnimateDoubledGold();
            State::BalanceController::Instance()->AddBalance(window->reward_);
            if (auto* analytics = State::Outlet<State::IAnalytics>::Get())
                analytics->GoldFlow(window->reward_.HardCurrency(), "win_x2_reward_video");
        }
        // Reached after a watched and an unwatched video alike, so the offer to double is
        // withdrawn after one try.
        if (auto* buttons = window->greenButton.Get()) buttons->ActiveDoubleButtons(false);
    });
}

// The reward counts up to twice itself while its text pulses.
void LevelWinWindow::AnimateDoubledGold() {
    if (auto* particles = doubleGoldParticles.Get()) particles->Play();
    auto* text = goldCountText.Get();
    if (!text) return;
    const int gold = reward_.HardCurrency();
    // A reward of 20 counts from 20 to 40. The pulse has an even number of yoyo loops, so the text
    // goes to 1.2 and back twice and ends at its starting scale.
    CountTo(goldCountText, gold, gold * 2, DOUBLE_COUNT_DELAY, DOUBLE_COUNT_SECONDS, GoldFormat());
    Engine::Tweens::Scale(text->Object(), DOUBLE_PULSE_SCALE, DOUBLE_COUNT_SECONDS)
        ->SetLoops(DOUBLE_PULSE_LOOPS, Engine::LoopType::Yoyo)
        .SetDelay(DOUBLE_PULSE_DELAY);
}

void LevelWinWindow::OnCollect() {
    auto* buttons = greenButton.Get();
    // Disabled before the routine starts, so a second press cannot launch another flight and
    // another change to the map.
    if (buttons) buttons->DisableButtons();
    StartRoutine(RewardRoutine());
    if (buttons) buttons->RemoveListeners();
}

Engine::Routine LevelWinWindow::RewardRoutine() {
    // If one of these references is missing, the flight is skipped together with its stars count,
    // and the rest of the collecting goes on.
    if (!ShowsRepeatableReward() && _flyingStarPrebab && mainStarTransform && starsPanel) {
        auto star = Engine::Instantiate(_flyingStarPrebab->Object(), &Object(), mainStarTransform->Position());
        if (auto* icon = star ? star->GetComponent<FlyingIcon>() : nullptr) {
            // The copy comes from a template that is kept inactive, so it has to be switched on
            // before it can be seen flying.
            star->SetActive(true);
            auto path = Tovask::Helpers::AnimHelper::ArcPath(mainStarTransform->Position(),
                                                             starsPanel->Pivot()->Position(), 12, 0.25f, false);
            // The callback holds the counter alone, not the window, and reads the number of stars
            // when it runs.
            const Engine::Ref<VisualIncText> stars = userStarsBalance;
            icon->StartFly(std::move(path), [stars] {
                if (auto* text = stars.Get())
                    text->StartIncAnimation(State::ProgressController::Instance()->GetStarsOnCurrentMap());
            });
        }
        // The flying copy takes the star's place.
        mainStarTransform->SetActive(false);
    }
    if (auto* animator = animatorController.Get()) animator->SetTrigger("hideStar");
    if (_flyingGoldPrebab && goldTransform)
        Tovask::Tools::FlyingResourcesManager::StartFlyGold(goldTransform->Position(), *_flyingGoldPrebab, 10, 1.0f);
    // The target is read at collect time, so it includes the second grant when a video doubled the
    // reward.
    if (auto* text = userGoldBalance.Get())
        text->StartIncAnimation(State::BalanceController::Instance()->GetBalance().HardCurrency());
    // A fixed wait, not tied to the end of the flights: lengthening them beyond it would let the
    // map open while they are still running.
    co_await Engine::WaitForSeconds{MAP_DELAY_SECONDS};
    State::MapController::Instance()->GoToMap(State::LoadingMode::Tip);
}

}  // namespace Velmoran::Game::UI
