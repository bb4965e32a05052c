#include "windows/DailyOfferPanel.h"

#include <stdexcept>

#include "core/logging/Log.h"
#include "platform/ui/Button.h"
#include "state/dailyoffer/DailyOfferController.h"
#include "state/purchases/PurchasesController.h"
#include "windows/CloneRefs.h"
#include "windows/ShopWindowTemplates.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::UI {

namespace {
constexpr Engine::Color kPanelText{0.3f, 0.2f, 0.12f, 1};
}  // namespace

DailyOfferPanel& DailyOfferPanel::Fill(Engine::GameObject& parent) {
    Picture(parent, "Plate", "ui/shop_item_plate", {900, 260}, {});
    auto& item = parent.AddComponent<Purchases::PurchaseItem>();
    Picture(parent, "Coin", "ui/gold_coin", {120, 120}, {-360, 30});
    item.goldRewardText = &PlainText(parent, "Gold", {260, 80}, {-250, -70}, 52, kPanelText);
    auto& rewards = Part(parent, "Rewards", {330, 140}, {-90, 30});
    item.rewardsPanel = &rewards;
    auto& reward = Part(rewards, "Reward", {110, 140}, {});
    Picture(reward, "Icon", "", {100, 100}, {0, 20});
    PlainText(reward, "Count", {120, 44}, {0, -50}, 34, kPanelText);
    reward.SetActive(false);
    item.templateRewardItem = &reward;
    auto& buy = SpriteButton(parent, "BuyButton", "ui/button", {280, 130}, {280, 0});
    item.buyButton = buy.GetComponent<Engine::Button>();
    item.priceText = &PlainText(buy, "Price", {280, 130}, {}, 48, Engine::Color::White());
    item._flyingGoldPrebab = &FlyingCoin(parent);
    auto& panel = parent.AddComponent<DailyOfferPanel>();
    panel.purchaseItem = &item;
    return panel;
}

void DailyOfferPanel::RemapAfterClone(const Engine::CloneMap& map) { RemapRefs(map, purchaseItem); }

// Without packs in the definitions the panel stays hidden (logged).
void DailyOfferPanel::Refresh() {
    auto* offer = State::DailyOfferController::Instance();
    const auto* purchases = State::PurchasesController::Instance();
    auto* item = purchaseItem.Get();
    bool shown = false;
    try {
        shown = offer && purchases && item && purchases->IsInitialized() && offer->OfferIsReady() &&
                item->Init(State::DailyOfferController::GetPurchaseId(), offer->GetCurOfferReward());
    } catch (const std::out_of_range& error) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::UI, error.what());
    }
    Object().SetActive(shown);
    if (shown) item->OnPurchaseDone = [this] { Object().SetActive(false); };
}

void DailyOfferPanel::OnRemoved() {
    if (auto* item = purchaseItem.Get()) item->OnPurchaseDone = nullptr;
}

}  // namespace Velmoran::Game::UI
