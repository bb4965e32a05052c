#pragma once
#include "windows/OfferWindow.h"
#include "windows/TrippleOfferWindow.h"
#include "windows/WindowTemplate.h"

// What the offers' windows show beyond their panel, title and buttons.
namespace Velmoran::Game::UI {

// One view per sale offer of the definitions (none without them): the discount, the product's
// gold and rewards, its buy button and the time left.
void SetUpOffer(WindowTemplateParts& parts, OfferWindow& window);
// The cards of the definitions (none without them), the progress bar with the gift, the main reward's
// preview and the time left.
void SetUpTrippleOffer(WindowTemplateParts& parts, TrippleOfferWindow& window);

}  // namespace Velmoran::Game::UI
