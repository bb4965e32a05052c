#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "windows/purchases/PurchaseItem.h"

namespace Velmoran::Game::UI {

// The daily offer as a panel of the daily-bonus window: the day's pack and
// the buy button, shown while the store is there and the offer was not
// bought today. The pack is granted by the daily offer itself, also when
// the window has gone before the store answered; the panel only hides.
//
//   DailyOfferPanel::Fill(offerSlot);   // on the window's template
//   panel->Refresh();                   // when the window shows
class DailyOfferPanel : public Engine::ClonableComponent<DailyOfferPanel> {
public:
    // Set on the template.
    Engine::Ref<Purchases::PurchaseItem> purchaseItem;

    // Builds the panel's parts into `parent`, which becomes the panel.
    static DailyOfferPanel& Fill(Engine::GameObject& parent);

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void Refresh();

protected:
    void OnRemoved() override;
};

}  // namespace Velmoran::Game::UI
