#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "windows/flying/FlyingIcon.h"

namespace Velmoran::Game::UI {

// The free card's button of the triple offer: taken, coins fly to the gold
// counter and the card's OnBuy runs.
class FreeTrippleOfferElement : public Engine::ClonableComponent<FreeTrippleOfferElement> {
public:
    // Set on the template; startFlyingGoldPoint may be left unset (the element itself).
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::GameObject> startFlyingGoldPoint;
    Engine::Ref<Engine::Label> buyButtonText;
    Engine::Ref<FlyingIcon> _flyingGoldPrebab;
    std::function<void()> OnBuy;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void Init();
    void Buy();

private:
    void StartFlyGold();
};

}  // namespace Velmoran::Game::UI
