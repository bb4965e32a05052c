#pragma once
#include "windows/WindowTemplate.h"
#include "windows/piggybank/PiggyBankWindow.h"

namespace Velmoran::Game::UI {

// The pot and its gold under the title, the message, the buy button with
// its price ("buy") and in its place the continue button, the info button
// and its panel.
void SetUpPiggyBank(WindowTemplateParts& parts, PiggyBankWindow& window);

}  // namespace Velmoran::Game::UI
