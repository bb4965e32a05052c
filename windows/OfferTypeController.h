#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"
#include "state/defs/economy/OfferInfo.h"
#include "windows/purchases/PurchaseItem.h"

namespace Velmoran::Game::UI {

// One sale offer's view in the sale window, beside its purchase item: the
// product with its rewards and price, the discount, the time left, and the
// offer's id as its title in development builds.
class OfferTypeController : public Engine::ClonableComponent<OfferTypeController> {
public:
    // Set on the template.
    Engine::Ref<Engine::Label> discountValueText, offerTitle, timerText;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void Show(const State::OfferInfo& offerInfo);

protected:
    void OnCreate() override;
    // The time left, while there is some; else the last text stays.
    void OnUpdate() override;

private:
    Engine::Ref<Purchases::PurchaseItem> purchaseItem_;
};

}  // namespace Velmoran::Game::UI
