#pragma once
#include <functional>
#include <vector>

#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "events/records/WindowEvents.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "windows/GameWindow.h"
#include "windows/GiftRewardWindow.h"
#include "windows/TrippleOfferElement.h"
#include "windows/TrippleOfferMainRewardWindow.h"

namespace Velmoran::Game::UI {

// The triple offer's window: three cards, a bar that fills by a third per
// card bought, the gift that stands for the main reward and the time left.
// A purchase animates the bar and closes the window, unless it completed
// the set: then the gift opens with the main reward, which is paid and the
// offer started over in one saved step, and collecting it closes the window.
//
// The bar fills with a shine under it and sparkles at its moving end; the
// gift shakes every few seconds from the start, and its sparkles burst as
// the bar reaches full.
class TrippleOfferWindow : public GameWindow<TrippleOfferWindow> {
public:
    static constexpr float kBarAnimation = 0.75f;
    static constexpr float kShineIn = 0.25f, kShineOut = 0.75f;
    // The gift's sparkles start this long before the full bar's fill ends.
    static constexpr float kGiftBeforeEnd = 0.05f;
    static constexpr float kShakeSeconds = 1, kShakeStrength = 3, kShakeRest = 2;
    static constexpr int kShakeVibrato = 15;

    // Set on the template; one card per defined element, in definition order.
    std::vector<Engine::Ref<TrippleOfferElement>> offersView;
    Engine::Ref<Engine::CanvasGroup> mainContentCanvasGroup;
    Engine::Ref<GiftRewardWindow> spawnedMapRewardWindow;
    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<Engine::Label> timerText;
    Engine::Ref<Engine::Button> mainRewardButton;
    Engine::Ref<TrippleOfferMainRewardWindow> mainRewardsWindow;
    Engine::Ref<Engine::Image> shineUnderlay;
    // Moved along the bar's width, from its left edge (empty) to its right (full).
    Engine::Ref<Engine::ParticleSystem> limiter;
    Engine::Ref<Engine::GameObject> gift;
    Engine::Ref<Engine::ParticleSystem> giftParticles;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    // A count of cards other than the defined elements' throws.
    void Show();
    void Hide();

protected:
    void OnCreate() override;
    // The gift starts shaking.
    void OnBegin() override;
    void OnRemoved() override;
    // The time left, or "--:--".
    void OnUpdate() override;

private:
    void InitElements();
    void OnBought(const Tovask::Events::TrippleOfferIsBought& e);
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);
    void AnimateProgress(float from, float to, bool byPurchase);
    Engine::SequenceHandle FillSequence(Engine::Image& bar, float from, float to, bool byPurchase);
    // A sequence's step that runs only while the window lives.
    std::function<void()> WhileAlive(std::function<void(TrippleOfferWindow&)> step);
    void StartLimiter(float x);
    void PlayGiftParticles(bool play);
    void AfterProgress(bool byPurchase);
    float LimiterX(float progress) const;
    void SetShine(bool active);
    void ShakeGift();
    Engine::Routine GetRewardsRoutine();
    void PayWithoutGift();
    void OnTasksRewardsClick();

    Engine::SequenceHandle bar_;
    Engine::SequenceHandle giftShakeSequence_;
    bool rewarding_ = false;
    Quenzal::Events::Subscription windowHide_;
    Quenzal::Events::Subscription bought_;
};

}  // namespace Velmoran::Game::UI
