#pragma once
#include <functional>
#include <optional>
#include <string>

#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "windows/flying/FlyingIcon.h"
#include "windows/purchases/Product.h"

namespace Velmoran::Game::Purchases {

// A buy button with its product's price. Pressed, it starts the purchase
// (the no-connection window when it cannot start); when the product was
// bought, coins fly to the gold counter and the owner's OnPurchaseDone runs.
class SimplePurchaseItem : public Engine::ClonableComponent<SimplePurchaseItem> {
public:
    // Set on the template; startFlyingGoldPoint may be left unset (the item itself).
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::GameObject> startFlyingGoldPoint;
    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<UI::FlyingIcon> _flyingGoldPrebab;
    std::function<void()> OnPurchaseDone;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // False (logged) when the store cannot make the product.
    virtual bool Init(const std::string& productId);
    const std::optional<Product>& ThisProduct() const { return product_; }

protected:
    void OnRemoved() override;

private:
    void Bind();
    void TryBuyProduct();
    void OnStoreInitialized(const Tovask::Events::Purchase_IAPInitialized&);
    void OnPurchaseSuccess(const Tovask::Events::Purchase_Success& e);
    void StartFlyGold();

    std::optional<Product> product_;
    Quenzal::Events::Subscription storeInitialized_;
    Quenzal::Events::Subscription purchaseSuccess_;
};

}  // namespace Velmoran::Game::Purchases
