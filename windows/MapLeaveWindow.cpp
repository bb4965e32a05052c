/*
 * Wires the confirm button to a handler that saves, reports the quit and then leaves the
 * application.
 */
#include "windows/MapLeaveWindow.h"

#include "state/GameState.h"
#include "state/ScenesController.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

void MapLeaveWindow::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(OKButton); }

void MapLeaveWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(OKButton, *this, &MapLeaveWindow::OnOk);
}

void MapLeaveWindow::OnOk() {
    // Saving and reporting come before LeaveApplication; either is skipped when its target is
    // absent, and the exit still goes ahead.
    if (auto* state = Quenzal::State::GameState::Instance()) state->Save();
    if (auto* analytics = State::Outlet<State::IAnalytics>::Get()) analytics->OnAppQuit("SETTINGS_QUIT", "MAP");
    State::ScenesController::LeaveApplication();
}

}  // namespace Velmoran::Game::UI
