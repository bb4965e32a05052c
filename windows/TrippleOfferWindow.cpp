/*
 * Runs the triple offer's window from opening to payout. Show fills the cards and runs the bar
 * from zero to the current share, and a purchase event runs it from the old share to the new one.
 * Both runs go through AnimateProgress and FillSequence and end in AfterProgress, which starts the
 * reward routine, hides the window or leaves it open. The routine raises rewarding_, which keeps
 * purchase events off the bar until the reward is collected or has been paid without a gift.
 * Delayed steps of the sequences go through WhileAlive, because a tween can outlast the window.
 */
#include "windows/TrippleOfferWindow.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>

#include "events/EventManager.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "core/logging/Log.h"
#include "state/GameState.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/rewards/RewardController.h"
#include "state/trippleoffer/TrippleOfferController.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::TrippleOfferController;

namespace {
// Seconds from the end of the fill to the opening of the gift, then from that opening to the start
// of the content's fade.
constexpr float kRewardDelay = 0.5f, kGiftDelay = 0.2f;

TrippleOfferController* Offer() { return TrippleOfferController::Instance(); }

Engine::TweenHandle Eased(Engine::TweenHandle tween, Engine::Ease ease) {
    tween->SetEase(ease);
    return tween;
}
}  // namespace

void TrippleOfferWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(offersView, mainContentCanvasGroup, spawnedMapRewardWindow, progressBar, timerText, mainRewardButton,
              mainRewardsWindow, shineUnderlay, limiter, gift, giftParticles);
}

void TrippleOfferWindow::OnCreate() {
    GameWindow::OnCreate();
    if (auto* button = mainRewardButton.Get())
        button->AddListener([this] {
            if (auto* preview = mainRewardsWindow.Get()) preview->Show();
        });
    windowHide_ = EventManager::Subscribe<Quenzal::Events::Window_Hide>(this, &TrippleOfferWindow::OnWindowHide);
}

void TrippleOfferWindow::OnBegin() {
    GameWindow::OnBegin();
    ShakeGift();
}

// Once the subscriptions are dropped, no event can call into the removed window.
void TrippleOfferWindow::OnRemoved() {
    if (bar_) bar_->Kill();
    if (giftShakeSequence_) giftShakeSequence_->Kill();
    windowHide_.Reset();
    bought_.Reset();
}

void TrippleOfferWindow::Show() {
    GameWindow::Show();
    InitElements();
    // Starting from zero replays the whole fill at each opening. It is not marked as a purchase,
    // so the window stays open afterwards unless the reward is ready, in which case a set
    // completed earlier is paid now.
    AnimateProgress(0, Offer()->GetProgressBarValue(), false);
    // The subscription outlives a hide, so the check stops a second Show from replacing the one
    // already held.
    if (!bought_)
        bought_ = EventManager::Subscribe<Tovask::Events::TrippleOfferIsBought>(this, &TrippleOfferWindow::OnBought);
    if (auto* preview = mainRewardsWindow.Get()) preview->Init(TrippleOfferController::MainReward());
}

void TrippleOfferWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

void TrippleOfferWindow::OnUpdate() {
    auto* text = timerText.Get();
    if (text == nullptr || Offer() == nullptr) return;
    std::string left;
    // The condition is evaluated first, so the string has been filled by the time it is chosen.
    text->SetText(Offer()->TryGetTimeDifferenceString(left) ? left : "--:--");
}

void TrippleOfferWindow::InitElements() {
    const auto& elements = TrippleOfferController::Info().OfferElements;
    if (elements.size() != offersView.size()) throw std::length_error("offer elements.Count != offersView.Length");
    std::size_t card = 0;
    // Cards are matched to elements by position in the iteration, not by id. The index advances
    // inside the condition, so an empty card reference still uses up its element and the later
    // cards stay aligned.
    for (const auto& [id, element] : elements)
        if (auto* view = offersView[card++].Get()) view->Init(element);
}

void TrippleOfferWindow::OnBought(const Tovask::Events::TrippleOfferIsBought& e) {
    if (!rewarding_) AnimateProgress(e.OldProgressValue, e.NewProgressValue, true);
}

void TrippleOfferWindow::OnWindowHide(const Quenzal::Events::Window_Hide& e) {
    // The event is raised for other windows as well, so only the one that names this window's
    // controller is passed on to the offer.
    if (e.Window.Get() == Controller())
        if (auto* offer = Offer()) offer->OnWindowHidden();
}

// Equal ends set the bar and run nothing after.
void TrippleOfferWindow::AnimateProgress(float from, float to, bool byPurchase) {
    // Stopped before the early returns below, so sparkles left from an earlier run end even when
    // there is no bar or nothing to animate.
    PlayGiftParticles(false);
    auto* bar = progressBar.Get();
    if (bar == nullptr) return;
    if (bar_) bar_->Kill();
    bar->SetFillAmount(from);
    if (to == from) return;
    // Switched on at zero alpha before the sequence is built, so its fade-in has an active,
    // transparent image to work on.
    SetShine(true);
    bar_ = FillSequence(*bar, from, to, byPurchase);
}

// The sparkles start at the bar's end as the shine fades in; the fill and
// the sparkles run to the new share; the sparkles stop, the step after the
// fill runs and the shine fades out and goes.
Engine::SequenceHandle TrippleOfferWindow::FillSequence(Engine::Image& bar, float from, float to, bool byPurchase) {
    using Engine::Ease;
    // The time grows with the distance: a third of the bar takes 0.67 + 0.75 = 1.42 seconds, a
    // whole one 2.75. With the shine's 0.25 first, a third is full at 1.67 and the sequence ends
    // at 2.42.
    const float seconds = (to - from) * 2 + kBarAnimation;
    const float fillEnd = kShineIn + seconds;
    auto sequence = Engine::Tweens::NewSequence();
    sequence->SetTarget(Object());
    sequence->InsertCallback(0, WhileAlive([x = LimiterX(from)](TrippleOfferWindow& window) { window.StartLimiter(x); }));
    auto* shine = shineUnderlay.Get();
    if (shine) sequence->Insert(0, Eased(Engine::Tweens::Fade(*shine, 1, kShineIn), Ease::OutSine));
    sequence->Insert(kShineIn, Eased(Engine::Tweens::Fill(bar, to, seconds), Ease::InOutSine));
    // Same start, length and ease as the fill, so the sparkles stay on the bar's moving edge.
    // Changing one of the two tweens alone would pull them apart.
    if (auto* sparkle = limiter.Get())
        sequence->Insert(kShineIn, Eased(Engine::Tweens::LocalMoveX(sparkle->Object(), LimiterX(to), seconds), Ease::InOutSine));
    if (to >= 1)
        sequence->InsertCallback(seconds - kGiftBeforeEnd,
                                 WhileAlive([](TrippleOfferWindow& window) { window.PlayGiftParticles(true); }));
    // Runs as the shine begins to fade out, so a hide or the reward routine does not wait for the
    // last 0.75 seconds.
    sequence->InsertCallback(fillEnd, WhileAlive([byPurchase](TrippleOfferWindow& window) {
                                 if (auto* sparkle = window.limiter.Get()) sparkle->Stop();
                                 window.AfterProgress(byPurchase);
                             }));
    if (shine) sequence->Insert(fillEnd, Eased(Engine::Tweens::Fade(*shine, 0, kShineOut), Ease::OutSine));
    sequence->InsertCallback(fillEnd + kShineOut, WhileAlive([](TrippleOfferWindow& window) { window.SetShine(false); }));
    return sequence;
}

// The returned function holds a reference that is looked up at each call instead of a raw pointer,
// so a step that fires after the window is gone does nothing.
std::function<void()> TrippleOfferWindow::WhileAlive(std::function<void(TrippleOfferWindow&)> step) {
    Engine::Ref<TrippleOfferWindow> self(this);
    return [self, step = std::move(step)] {
        if (auto* window = self.Get()) step(*window);
    };
}

void TrippleOfferWindow::StartLimiter(float x) {
    auto* sparkle = limiter.Get();
    if (sparkle == nullptr) return;
    sparkle->Play();
    sparkle->Object().SetLocalPosition({x, sparkle->Object().LocalPosition().y, 0});
}

void TrippleOfferWindow::PlayGiftParticles(bool play) {
    auto* particles = giftParticles.Get();
    if (particles == nullptr) return;
    if (play)
        particles->Play();
    else
        particles->Stop();
}

// A ready reward comes before the hide, so the purchase that completes the set keeps the window
// open for its gift. When the bar ran only because the window opened and no reward is ready,
// nothing happens.
void TrippleOfferWindow::AfterProgress(bool byPurchase) {
    if (Offer() && Offer()->RewardIsready())
        StartRoutine(GetRewardsRoutine());
    else if (byPurchase)
        Hide();
}

// The bar's share as a place along it: its left edge is empty, its right full.
float TrippleOfferWindow::LimiterX(float progress) const {
    // Takes the left edge as the negative of the right one, which holds while the bar's rectangle
    // is centred on its pivot. With a right edge of 150, a share of 0 gives -150, a third gives
    // -50 and 1 gives 150. Without a bar or rectangle the result is 0.
    const auto* bar = progressBar.Get();
    const auto* rect = bar ? bar->Object().GetComponent<Engine::RectTransform>() : nullptr;
    const float right = rect ? rect->LocalRect().XMax() : 0;
    return -right + progress * 2 * right;
}

void TrippleOfferWindow::SetShine(bool active) {
    auto* shine = shineUnderlay.Get();
    if (shine == nullptr) return;
    shine->Object().SetActive(active);
    if (active) shine->SetAlpha(0);
}

// Every few seconds the gift shakes, in a direction drawn once, and sparkles.
void TrippleOfferWindow::ShakeGift() {
    if (giftShakeSequence_) giftShakeSequence_->Kill(true);
    PlayGiftParticles(false);
    auto* object = gift.Get();
    if (object == nullptr) return;
    const float direction = Engine::Tweens::CosmeticRandom().Range(0.0f, 2 * std::numbers::pi_v<float>);
    Engine::ShakeSettings shake;
    // The drawn angle splits the strength between the axes: an angle of 0 gives (3, 0), a quarter
    // turn (0, 3). One loop lasts 3 seconds, a second of shaking and two of rest.
    shake.strength = {kShakeStrength * std::cos(direction), kShakeStrength * std::sin(direction), 0};
    shake.vibrato = kShakeVibrato;
    shake.randomness = 90;
    shake.fadeOut = true;
    giftShakeSequence_ = Engine::Tweens::NewSequence();
    giftShakeSequence_->SetTarget(*object);
    giftShakeSequence_->InsertCallback(0, WhileAlive([](TrippleOfferWindow& window) { window.PlayGiftParticles(true); }));
    giftShakeSequence_->Append(Engine::Tweens::ShakePosition(*object, kShakeSeconds, shake));
    giftShakeSequence_->AppendInterval(kShakeRest);
    giftShakeSequence_->SetLoops(Engine::Tween::kEndless);
}

// The gift pays as it opens; the offer starts over in the same saved step,
// so a close or a kill after it neither loses nor repeats the main reward.
// Without its gift the reward is paid all the same and the window closes.
Engine::Routine TrippleOfferWindow::GetRewardsRoutine() {
    rewarding_ = true;
    // Blocks the cards and other content from here until the reward is collected or paid without
    // the gift.
    if (auto* content = mainContentCanvasGroup.Get()) content->SetInteractable(false);
    co_await Engine::WaitForSeconds{kRewardDelay};
    if (Offer() == nullptr) co_return;
    // This local is the reward panel and hides the member of the same name, which is the shaking
    // object. It is looked up only after the wait, during which the panel may have gone.
    auto* gift = spawnedMapRewardWindow.Get();
    if (gift == nullptr || gift->MainButton() == nullptr) {
        Log::TraceError(LogTag::UI, "TrippleOfferWindow has no gift to show its reward in");
        PayWithoutGift();
        co_return;
    }
    gift->Object().SetActive(true);
    {
        // The group lasts to the end of this block, so paying and starting over must both stay
        // inside it. The reward is read before the reset.
        auto batch = Quenzal::State::GameState::Instance()->BeginUnsaveGroup();
        gift->OpenGift(TrippleOfferController::MainReward(), "tripple_offer_reward");
        Offer()->ResetOfferAfterReward();
    }
    if (auto* collect = gift->MainButton()) {
        // Clearing after the gift has opened leaves a single action on the button, however often
        // the panel is reused, and also drops a listener added during the opening.
        collect->RemoveAllListeners();
        collect->AddListener([this] { OnTasksRewardsClick(); });
    }
    co_await Engine::WaitForSeconds{kGiftDelay};
    if (auto* content = mainContentCanvasGroup.Get()) Engine::Tweens::Fade(*content, 0, 0.25f);
}

// Does the work of both the gift and its collect button: pays, reports each item to analytics if
// there is a receiver, starts the offer over, then releases the content and the flag before
// hiding.
void TrippleOfferWindow::PayWithoutGift() {
    {
        auto batch = Quenzal::State::GameState::Instance()->BeginUnsaveGroup();
        const auto& reward = TrippleOfferController::MainReward();
        State::RewardController::Instance()->GetRewards(reward);
        if (auto* analytics = State::Outlet<State::IAnalytics>::Get())
            for (const auto& item : reward.Rewards)
                analytics->RewardFlow(item.RewardType, item.Count, "tripple_offer_reward", "");
        Offer()->ResetOfferAfterReward();
    }
    if (auto* content = mainContentCanvasGroup.Get()) content->SetInteractable(true);
    rewarding_ = false;
    Hide();
}

void TrippleOfferWindow::OnTasksRewardsClick() {
    Hide();
    if (auto* content = mainContentCanvasGroup.Get()) content->SetInteractable(true);
    if (auto* gift = spawnedMapRewardWindow.Get()) gift->DisableGiftWindowAndGetRewards();
    rewarding_ = false;
}

}  // namespace Velmoran::Game::UI
