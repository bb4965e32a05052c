#pragma once
#include "windows/BuyLivesWindow.h"
#include "windows/LevelAddMovesWindow.h"
#include "windows/LevelBuyBoostersWindow.h"
#include "windows/LevelLastLiveWindow.h"
#include "windows/LevelLeaveWindow.h"
#include "windows/LevelSettingsWindow.h"
#include "windows/LevelWinWindow.h"
#include "windows/StartLevelWindow.h"
#include "windows/WindowTemplate.h"

// What the level-flow windows show beyond their panel, title and buttons.
namespace Velmoran::Game::UI {

void SetUpStartLevel(WindowTemplateParts& parts, StartLevelWindow& window);
// Buttons "continue" (collect) and "watch" (double the gold).
void SetUpLevelWin(WindowTemplateParts& parts, LevelWinWindow& window);
// Buttons "buy" and "watch"; its close button gives up through the window.
void SetUpLevelAddMoves(WindowTemplateParts& parts, LevelAddMovesWindow& window);
// Button "play"; its close button restarts through the window.
void SetUpLevelLastLive(WindowTemplateParts& parts, LevelLastLiveWindow& window);
// Buttons "buy" (its price under it) and "watch".
void SetUpBuyLives(WindowTemplateParts& parts, BuyLivesWindow& window);
// Button "buy"; its close button is the window's exit.
void SetUpLevelBuyBoosters(WindowTemplateParts& parts, LevelBuyBoostersWindow& window);
// Buttons "leave" and "about".
void SetUpLevelSettings(WindowTemplateParts& parts, LevelSettingsWindow& window);
// Button "leave"; the message under the title.
void SetUpLevelLeave(WindowTemplateParts& parts, LevelLeaveWindow& window);

}  // namespace Velmoran::Game::UI
