/*
 * Turns each window request of a running level into a call to the window manager and keeps no
 * state of its own. Arguments travel inside a callback that fills the window once the manager
 * hands it over, so they are captured by value and do not depend on the caller's objects. The win
 * and restart windows use the immediate open, the others the plain one.
 */
#include "windows/links/LevelWindows.h"

#include "presentation/windows/WindowManager.h"
#include "windows/WinStreakWindow.h"
#include "windows/LevelBuyBoostersWindow.h"
#include "windows/LevelAddMovesWindow.h"
#include "windows/LevelSettingsWindow.h"
#include "windows/LevelWinWindow.h"
#include "windows/StartLevelWindow.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;

void LevelWindows::ShowLevelWin(const State::LevelAttemptStats& stats, const State::Common::PriceInfo& balanceBefore,
                                int starsBefore) {
    WindowManager::ShowWindowImmediate<LevelWinWindow>(
        [stats, balanceBefore, starsBefore](LevelWinWindow& window) { window.Show(stats, balanceBefore, starsBefore); });
}

void LevelWindows::ShowAddMoves(const State::LevelAttemptStats& stats) {
    WindowManager::ShowWindow<LevelAddMovesWindow>([stats](LevelAddMovesWindow& window) { window.Show(stats); });
}

void LevelWindows::ShowRestartLevel(const std::string& levelName, const std::vector<State::BoosterName>& boosters) {
    WindowManager::ShowWindowImmediate<StartLevelWindow>(
        [levelName, boosters](StartLevelWindow& window) { window.Show(levelName, {}, true, boosters); });
}

void LevelWindows::ShowBuyBooster(State::BoosterName booster) {
    WindowManager::ShowWindow<LevelBuyBoostersWindow>(
        [booster](LevelBuyBoostersWindow& window) { window.Show(booster); });
}

// `shown` runs after the window's own Show; an empty one is skipped, since calling an empty
// std::function throws.
void LevelWindows::ShowLevelSettings(std::function<void()> shown) {
    WindowManager::ShowWindow<LevelSettingsWindow>([shown = std::move(shown)](LevelSettingsWindow& window) {
        window.Show();
        if (shown) shown();
    });
}

void LevelWindows::ShowWinStreak() {
    WindowManager::ShowWindow<WinStreakWindow>([](WinStreakWindow& window) { window.Show(); });
}

bool LevelWindows::HasWindows() const { return WindowManager::Instance().HasWindows(); }

void LevelWindows::HideTopWindowByBackKey() { WindowManager::Instance().TryToHideByBackButton(); }

// One instance, made at the first call and shared by later callers; the reference stays good until
// the program exits.
Match::ILevelWindows& GameLevelWindows() {
    static LevelWindows windows;
    return windows;
}

}  // namespace Velmoran::Game::UI
