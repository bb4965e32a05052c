#include "windows/OfferwallPanel.h"

#include "common/PriceInfo.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "state/GameState.h"
#include "state/ads/AdController.h"
#include "state/balance/BalanceController.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/links/IShopWindows.h"
#include "windows/BindClick.h"
#include "windows/CloneRefs.h"
#include "windows/IOfferwall.h"
#include "windows/flying/FlyingResourcesManager.h"

namespace Velmoran::Game::Ad {

namespace {

UI::IOfferwall* Offerwall() { return State::Outlet<UI::IOfferwall>::Get(); }

}  // namespace

void OfferwallPanel::RemapAfterClone(const Engine::CloneMap& map) {
    UI::RemapRefs(map, btn, mainContentCanvasGroup, _flyingGoldPrebab);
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
    {
        auto batch = state->BeginUnsaveGroup();
        if (!ads->TryApplyOfferwallReward(gold)) return false;
        State::BalanceController::Instance()->AddBalance(State::Common::PriceInfo::FromHardCurrency(gold));
    }
    if (auto* analytics = State::Outlet<State::IAnalytics>::Get()) analytics->GoldFlow(gold, "offerwall_reward");
    ShowReward();
    return true;
}

// The shop content stops taking input and fades out while the coins fly, then comes back.
void OfferwallPanel::ShowReward() {
    if (const auto* coin = _flyingGoldPrebab.Get())
        Tovask::Tools::FlyingResourcesManager::StartFlyGold(Object().Position(), *coin, 10, 1.0f);
    auto* content = mainContentCanvasGroup.Get();
    if (content == nullptr) return;
    content->SetInteractable(false);
    Engine::Ref<Engine::CanvasGroup> group(content);
    auto sequence = Engine::Tweens::NewSequence();
    sequence->AppendInterval(0.1f);
    sequence->Append(Engine::Tweens::Fade(*content, 0, 0.25f));
    sequence->AppendInterval(2.0f);
    sequence->Append(Engine::Tweens::Fade(*content, 1, 0.25f));
    sequence->AppendCallback([group] {
        if (auto* g = group.Get()) g->SetInteractable(true);
    });
}

}  // namespace Velmoran::Game::Ad
