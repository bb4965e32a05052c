#pragma once
#include "windows/WindowTemplate.h"
#include "windows/unlimitedlives/UnlimitedLivesOfferWindow.h"

namespace Velmoran::Game::UI {

// The offer's own title over the panel's, its heart with the hours, its
// description and the buy button ("buy") with the price.
void SetUpUnlimitedLivesOffer(WindowTemplateParts& parts, UnlimitedLivesOfferWindow& window);

}  // namespace Velmoran::Game::UI
