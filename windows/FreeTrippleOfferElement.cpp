/*
 * Handles the tap on the free card: Init binds the button and writes its text, and Buy starts the
 * coins and then hands over to the owner through OnBuy. The reward itself is not given here, so
 * whoever sets OnBuy has to do that.
 */
#include "windows/FreeTrippleOfferElement.h"

#include "core/logging/Log.h"
#include "state/locale/LocaleController.h"
#include "windows/BindClick.h"
#include "windows/flying/FlyingResourcesManager.h"

namespace Velmoran::Game::UI {

void FreeTrippleOfferElement::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(buyButton, startFlyingGoldPoint, buyButtonText, _flyingGoldPrebab);
}

void FreeTrippleOfferElement::Init() {
    // Clearing first keeps a repeated Init from running Buy twice for one tap.
    if (auto* button = buyButton.Get()) button->RemoveAllListeners();
    BindClick(buyButton, *this, &FreeTrippleOfferElement::Buy);
    const auto* locale = Quenzal::State::LocaleController::Instance();
    if (auto* text = buyButtonText.Get(); text && locale) text->SetText(locale->Trans("rewards/get"));
}

void FreeTrippleOfferElement::Buy() {
    // The coins start before OnBuy, which may change or close the card whose position they start
    // from. Without a coin template this just logs, and OnBuy still runs.
    StartFlyGold();
    if (OnBuy) OnBuy();
}

void FreeTrippleOfferElement::StartFlyGold() {
    const auto* coin = _flyingGoldPrebab.Get();
    if (coin == nullptr) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::UI, "Failed to StartFlyGold in free tripple offer");
        return;
    }
    const Engine::GameObject* start = startFlyingGoldPoint.Get();
    Tovask::Tools::FlyingResourcesManager::StartFlyGold((start ? *start : Object()).Position(), *coin, 10, 1.0f);
}

}  // namespace Velmoran::Game::UI
