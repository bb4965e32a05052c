#pragma once
#include "windows/DailyBonusWindow.h"
#include "windows/IntroduceDailyBonusWindow.h"
#include "windows/WindowTemplate.h"

// What the daily bonus's windows show beyond their panel and title.
namespace Velmoran::Game::UI {

// The call to tap the due day, seven day cells (DAY7 the last) with a hand
// pointing at the due one, the reveal of a taken day on a plate of its own,
// the close button shown after the claim and the place of the daily offer.
void SetUpDailyBonus(WindowTemplateParts& parts, DailyBonusWindow& window);
// Its message; button "ok" and the close button hide it.
void SetUpIntroduceDailyBonus(WindowTemplateParts& parts, IntroduceDailyBonusWindow& window);

}  // namespace Velmoran::Game::UI
