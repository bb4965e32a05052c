#pragma once
#include "windows/WindowTemplate.h"
#include "windows/wheel/FortuneWheelWindow.h"
#include "windows/wheel/PremiumWheelWindow.h"

// What the fortune wheel windows show beyond their panel, title and spin
// button: the wheel of eight sectors under its arrow, the timer, the stop
// button and the gift of the prize.
namespace Velmoran::Game::UI {

void SetUpFortuneWheel(WindowTemplateParts& parts, FortuneWheelWindow& window);
// Also the price on the spin button and the jackpot's gift.
void SetUpPremiumWheel(WindowTemplateParts& parts, PremiumWheelWindow& window);

}  // namespace Velmoran::Game::UI
