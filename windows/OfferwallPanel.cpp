/*
 * Pays out what the player earned on the offerwall and then plays the show for it. OnClick opens
 * the wall, while the check registered in OnBegin leads to CheckCredits, which puts the gold in
 * the balance before anything is animated. From there ShowReward, OpenGift, CloseGift and
 * ShowContentAgain follow one another through tween callbacks and the gift's button, with the
 * RewardHold handed along until the gift takes it. Callbacks that need the panel hold a Ref and
 * look it up again, so a panel removed midway ends the chain.
 */
#include "windows/OfferwallPanel.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "state/GameState.h"
#include "state/ads/AdController.h"
#include "state/rewards/RewardController.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/links/IShopWindows.h"
#include "windows/BindClick.h"
#include "windows/IOfferwall.h"

namespace Velmoran::Game::Ad {

namespace {

UI::IOfferwall* Offerwall() { return State::Outlet<UI::IOfferwall>::Get(); }

}  // namespace

void OfferwallPanel::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(btn, mainContentCanvasGroup, mainTransform, offerwallReward);
}

void OfferwallPanel::OnBegin() {
    UI::BindClick(btn, *this, &OfferwallPanel::OnClick);
    if (auto* wall = Offerwall()) {
        Engine::Ref<OfferwallPanel> self(this);
        checkToken_ = wall->AddCreditsCheck([self] {
            if (auto* panel = self.Get()) panel->CheckCredits();
        });
    }
}

void OfferwallPanel::OnRemoved() {
    // A token of -1 means no check was registered, as when there was no offerwall at OnBegin; the
    // reset below keeps a second call from removing it twice.
    if (auto* wall = Offerwall(); wall && checkToken_ >= 0) wall->RemoveCreditsCheck(checkToken_);
    checkToken_ = -1;
}

void OfferwallPanel::OnClick() {
    auto* wall = Offerwall();
    if (wall && wall->TryShow()) return;
    if (auto* windows = State::Outlet<State::IShopWindows>::Get()) windows->ShowNoConnection();
}

bool OfferwallPanel::CheckCredits() {
    auto* ads = State::AdController::Instance();
    auto* state = Quenzal::State::GameState::Instance();
    if (ads == nullptr || state == nullptr) return false;
    int gold = 0;
    auto held = std::make_shared<State::RewardHold>(State::RewardHold::Collect());
    {
        // The batch spans both the marking of the credits and the grant, so a save cannot hold one
        // without the other. It ends with this block, before the analytics and the animation.
        auto batch = state->BeginUnsaveGroup();
        if (!ads->TryApplyOfferwallReward(gold)) return false;
        State::RewardController::Instance()->GetReward(Rewards::RewardType::CURRENCY, gold);
    }
    held->StopCollecting();
    if (auto* analytics = State::Outlet<State::IAnalytics>::Get()) analytics->GoldFlow(gold, "offerwall_reward");
    ShowReward(gold, std::move(held));
    return true;
}

// The shop content stops taking input and fades out, then the gift opens.
void OfferwallPanel::ShowReward(int gold, std::shared_ptr<State::RewardHold> held) {
    auto* content = mainContentCanvasGroup.Get();
    if (content) content->SetInteractable(false);
    Engine::Ref<OfferwallPanel> self(this);
    auto sequence = Engine::Tweens::NewSequence();
    sequence->AppendInterval(0.1f);
    if (content) sequence->Append(Engine::Tweens::Fade(*content, 0, 0.25f));
    sequence->AppendInterval(0.5f);
    // The lambda shares the hold through the shared_ptr and moves it out when it runs, so it must
    // run once. With content to fade, the gift opens 0.1 + 0.25 + 0.5 = 0.85 seconds after the
    // call.
    sequence->AppendCallback([self, gold, held] {
        if (auto* panel = self.Get()) panel->OpenGift(gold, std::move(*held));
    });
}

// The gold is in the balance already: the gift only shows it. Without a
// gift the gold shows at once and the shop comes back.
void OfferwallPanel::OpenGift(int gold, State::RewardHold held) {
    Engine::Ref<OfferwallPanel> self(this);
    gift_ = GiftRewardWindow::Spawn(offerwallReward.Get(), mainTransform.Get(), "OfferwallPanel", [self] {
        if (auto* panel = self.Get()) panel->CloseGift();
    });
    auto* gift = gift_.Get();
    if (gift == nullptr) {
        held.Release();
        ShowContentAgain(0);
        return;
    }
    State::RewardPackItemInfo pack;
    pack.Rewards.push_back({.RewardType = Rewards::RewardType::CURRENCY, .Count = gold});
    gift->ShowPaidGift(pack, "offerwall_reward", std::move(held));
}

// The coins fly, and after a while the shop content takes input again.
void OfferwallPanel::CloseGift() {
    auto* gift = gift_.Get();
    // A further click on a gift already rewarded stops here, so the coins and the fade-in are not
    // started again.
    if (gift == nullptr || gift->IsRewarded()) return;
    gift->DisableGiftWindowAndGetRewards();
    ShowContentAgain(2.0f);
}

void OfferwallPanel::ShowContentAgain(float delay) {
    // The gift's object is taken now, since gift_ may name a newer gift by the time the callback
    // runs. Without a gift the Ref is null and nothing is destroyed.
    Engine::Ref<Engine::GameObject> giftObject(gift_ ? &gift_->Object() : nullptr);
    Engine::Ref<Engine::CanvasGroup> group(mainContentCanvasGroup.Get());
    auto sequence = Engine::Tweens::NewSequence();
    sequence->AppendInterval(delay);
    if (auto* content = group.Get()) sequence->Append(Engine::Tweens::Fade(*content, 1, 0.25f));
    sequence->AppendCallback([group, giftObject] {
        if (auto* g = group.Get()) g->SetInteractable(true);
        if (auto* o = giftObject.Get()) Engine::Destroy(*o);
    });
}

}  // namespace Velmoran::Game::Ad
