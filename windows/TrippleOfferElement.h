#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"
#include "state/defs/economy/OfferElement.h"
#include "windows/CompletedCheckMarkAnimation.h"
#include "windows/FreeTrippleOfferElement.h"
#include "windows/purchases/SimplePurchaseItem.h"

namespace Velmoran::Game::UI {

// One card of the triple offer: its crossed-out price, its gold and
// unlimited lives, and its buy button (the free one, or the product's),
// which a check mark replaces once the card is bought.
class TrippleOfferElement : public Engine::ClonableComponent<TrippleOfferElement> {
public:
    // Set on the template.
    Engine::Ref<Engine::Label> oldPriceText, newPriceText, unlimitedLivesDuration;
    Engine::Ref<Purchases::SimplePurchaseItem> simplePurchaseItem;
    Engine::Ref<FreeTrippleOfferElement> freeTrippleOfferElement;
    Engine::Ref<Engine::GameObject> mainButton;
    Engine::Ref<CompletedCheckMarkAnimation> checkMark;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    // A reward other than gold and unlimited lives throws.
    void Init(const State::OfferElement& element);

protected:
    void OnRemoved() override;

private:
    void Bind();
    void FillRewardTexts();
    // The free card is taken here; a paid card's purchase is granted by the
    // offer itself, so the card only shows it.
    void OnBuyElement();
    void ChangeBuyButtonState(bool isActive, bool isInstant);

    State::OfferElement curOfferElementInfo_;
};

}  // namespace Velmoran::Game::UI
