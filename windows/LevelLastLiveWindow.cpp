/*
 * Picks one start-up booster when the window is shown and turns both buttons into ways to the
 * restart window. The choice is kept from Show until the main button is pressed, which restarts
 * with the booster if it is in stock, opens its purchase window if not, and restarts without one
 * if nothing was chosen. Closing also restarts without a booster. The level flow is looked up at
 * the moment of the restart, since it exists only while a level runs.
 */
#include "windows/LevelLastLiveWindow.h"

#include "core/logging/Log.h"
#include "core/utils/EnumHelpers.h"
#include "presentation/windows/WindowManager.h"
#include "state/boosters/BoostersController.h"
#include "state/links/Outlet.h"
#include "windows/BoosterSprites.h"
#include "windows/BindClick.h"
#include "windows/LevelBuyBoostersWindow.h"
#include "windows/ILevelFlow.h"

namespace Velmoran::Game::UI {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::BoosterName;

void LevelLastLiveWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(closeButton, mainButton, useDescription, icon);
}

void LevelLastLiveWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(mainButton, *this, &LevelLastLiveWindow::OnMain);
    BindClick(closeButton, *this, &LevelLastLiveWindow::OnClose);
}

void LevelLastLiveWindow::Show() {
    GameWindow::Show();
    const auto& boosters = *State::BoostersController::Instance();
    boost_.reset();
    // The first pass wants an opened booster that is in stock, the second settles for an opened
    // one. If the lamp is opened but out of stock and the rocket is in stock, the rocket wins;
    // with neither in stock the lamp does.
    for (BoosterName name : boostersPriority)
        if (!boost_ && boosters.IsBoosterOpened(name) && boosters.HasBooster(name)) boost_ = name;
    for (BoosterName name : boostersPriority)
        if (!boost_ && boosters.IsBoosterOpened(name)) boost_ = name;
    // The description and picture keep their former content here, while both buttons still restart
    // without a booster.
    if (!boost_) {
        Log::TraceError(LogTag::Match, "LevelLastLiveWindow opened statup booster not found.");
        return;
    }
    if (auto* text = useDescription.Get()) {
        text->Id = "level/boosters/" + Tovask::Helpers::EnumHelpers::ToLower(*boost_) + "/use_description";
        text->UpdateText();
    }
    if (auto* picture = icon.Get()) picture->SetSprite(BoosterSprite(*boost_));
}

void LevelLastLiveWindow::OnMain() {
    if (!boost_) return Restart(std::nullopt);
    if (State::BoostersController::Instance()->HasBooster(*boost_)) return Restart(std::vector{*boost_});
    // Sold first; a press after the purchase restarts with it.
    Quenzal::Common::UI::WindowManager::ShowWindowImmediate<LevelBuyBoostersWindow>(
        [boost = *boost_](LevelBuyBoostersWindow& window) { window.Show(boost); });
}

void LevelLastLiveWindow::OnClose() { Restart(std::nullopt); }

void LevelLastLiveWindow::Restart(const std::optional<std::vector<BoosterName>>& boosters) {
    if (auto* controller = Controller()) controller->Hide();
    if (auto* flow = State::Outlet<ILevelFlow>::Get()) {
        flow->ShowRestartLevelWindow(boosters);
    } else {
        Log::TraceError(LogTag::UI, "LevelLastLiveWindow. No level is running");
    }
}

}  // namespace Velmoran::Game::UI
