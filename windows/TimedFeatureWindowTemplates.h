#pragma once
#include "windows/ChestHintWindow.h"
#include "windows/RateUsWindow.h"
#include "windows/RewardSelectChestWindow.h"
#include "windows/WelcomeBackWindow.h"
#include "windows/WinStreakWindow.h"
#include "windows/WindowTemplate.h"
#include "windows/WitchCinemaWindow.h"

// What the timed features' windows show beyond their panel and title.
namespace Velmoran::Game::UI {

// The chest to tap, its reward, the skip button and button "open" as the
// collect widget.
void SetUpRewardSelectChest(WindowTemplateParts& parts, RewardSelectChestWindow& window);
// The stars still missing; button "ok".
void SetUpChestHint(WindowTemplateParts& parts, ChestHintWindow& window);
// The gift panel over the window.
void SetUpWelcomeBack(WindowTemplateParts& parts, WelcomeBackWindow& window);
// Buttons "rate" and "never".
void SetUpRateUs(WindowTemplateParts& parts, RateUsWindow& window);
// The five steps with their check marks, the bar, the banner and the tap
// overlay; button "watch".
void SetUpWitchCinema(WindowTemplateParts& parts, WitchCinemaWindow& window);
// The explanation beside the place of the lifted dial; button "ok".
void SetUpWinStreak(WindowTemplateParts& parts, WinStreakWindow& window);

}  // namespace Velmoran::Game::UI
