/*
 * Builds the offer's plate and purchase item on a template and decides in Refresh whether the
 * panel is visible. Refresh links the item's purchase callback to the panel, and OnRemoved cuts
 * that link again. A clone has its purchaseItem remapped to its own copy.
 */
#include "windows/DailyOfferPanel.h"

#include <stdexcept>

#include "core/logging/Log.h"
#include "state/dailyoffer/DailyOfferController.h"
#include "state/purchases/PurchasesController.h"
#include "windows/ShopWindowTemplates.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::UI {

DailyOfferPanel& DailyOfferPanel::Fill(Engine::GameObject& parent) {
    Picture(parent, "Plate", "ui/shop_item_plate", {900, 260}, {});
    auto& item = AddPurchaseItem(parent);
    auto& panel = parent.AddComponent<DailyOfferPanel>();
    panel.purchaseItem = &item;
    return panel;
}

void DailyOfferPanel::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(purchaseItem); }

// Without packs in the definitions the panel stays hidden (logged).
void DailyOfferPanel::Refresh() {
    auto* offer = State::DailyOfferController::Instance();
    const auto* purchases = State::PurchasesController::Instance();
    auto* item = purchaseItem.Get();
    bool shown = false;
    try {
        // The checks stop at the first failure, so the pointers are tested before use and Init is
        // reached only with a ready offer. An out_of_range thrown on the way leaves shown false.
        shown = offer && purchases && item && purchases->IsInitialized() && offer->OfferIsReady() &&
                item->Init(State::DailyOfferController::GetPurchaseId(), offer->GetCurOfferReward());
    } catch (const std::out_of_range& error) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::UI, error.what());
    }
    Object().SetActive(shown);
    if (shown) item->OnPurchaseDone = [this] { Object().SetActive(false); };
}

void DailyOfferPanel::OnRemoved() {
    // The callback holds a bare this, so it must not outlive the panel.
    if (auto* item = purchaseItem.Get()) item->OnPurchaseDone = nullptr;
}

}  // namespace Velmoran::Game::UI
