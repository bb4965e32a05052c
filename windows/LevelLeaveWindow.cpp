/*
 * Warns about the cost of leaving a level and, on confirmation, ends the attempt and opens the
 * map. The message is chosen anew on each showing, from the player's actions and the state of the
 * lives. Confirming needs a running level; otherwise it only logs an error and the player stays.
 */
#include "windows/LevelLeaveWindow.h"

#include "core/logging/Log.h"
#include "state/level/LevelController.h"
#include "state/lives/LivesController.h"
#include "state/map/MapController.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::LevelController;

void LevelLeaveWindow::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(okButton, message); }

void LevelLeaveWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(okButton, *this, &LevelLeaveWindow::OnOk);
}

void LevelLeaveWindow::Show() {
    GameWindow::Show();
    const auto* levels = LevelController::Instance();
    const auto* lives = Quenzal::State::LivesController::Instance();
    // A missing level controller counts as no loss, a missing lives controller as limited lives.
    const bool losesLife = levels && levels->HasAnyUserActions() && !(lives && lives->IsUnlimited());
    if (auto* text = message.Get()) {
        text->Id = losesLife ? MESSAGE_KEY : MESSAGE_NO_LOSE_KEY;
        text->UpdateText();
    }
}

void LevelLeaveWindow::OnOk() {
    LevelController* levels = LevelController::Instance();
    if (levels == nullptr || !levels->IsLevelActive()) {
        Log::TraceError(LogTag::UI, "LevelLeaveWindow. No level is running");
        return;
    }
    // The result has to be taken and marked as quit before FinishLevel receives it, and the map is
    // opened only after the attempt is closed.
    State::LevelResultInfo result = levels->GetCurrentLevelResult(false);
    result.IsQuit = true;
    levels->FinishLevel(result);
    if (auto* map = State::MapController::Instance()) map->GoToMap(State::LoadingMode::Tip);
}

}  // namespace Velmoran::Game::UI
