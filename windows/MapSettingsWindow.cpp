/*
 * Runs the map's settings window and passes control on to other windows. Show and the login and
 * logout events all lead to ShowSocial, which redraws the account block from the controller's
 * current state. The leave, about and language handlers hide this window and then ask
 * WindowManager for the next one, while a switch to the remote save hides it and goes to the map
 * through MapController.
 */
#include "windows/MapSettingsWindow.h"

#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"
#include "state/locale/LocaleController.h"
#include "state/map/MapController.h"
#include "state/social/SocialFacebookController.h"
#include "windows/AboutGameWindow.h"
#include "windows/BindClick.h"
#include "windows/LangSelectWindow.h"
#include "windows/MapLeaveWindow.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Events::EventManager;
using Quenzal::State::SocialFacebookController;
namespace Events = Tovask::Events;

void MapSettingsWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(leaveButton, aboutButton, langButton, userIdText, logoutButton, loginButton);
}

void MapSettingsWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(leaveButton, *this, &MapSettingsWindow::OnLeave);
    BindClick(aboutButton, *this, &MapSettingsWindow::OnAbout);
    BindClick(langButton, *this, &MapSettingsWindow::OnLang);
    // The sign-in state can change while the window is open, so both events redraw the account
    // block. The subscriptions are held in members for OnRemoved to end.
    logout_ = EventManager::Subscribe<Events::Social_Logout>(this, &MapSettingsWindow::OnLogout);
    loginDone_ = EventManager::Subscribe<Events::Social_LoginDone>(this, &MapSettingsWindow::OnLoginDone);
    remoteSave_ =
        EventManager::Subscribe<Events::ResolveSaveConflicts_UsingRemoteSave>(this, &MapSettingsWindow::OnRemoteSave);
}

void MapSettingsWindow::OnRemoved() {
    logout_.Reset();
    loginDone_.Reset();
    remoteSave_.Reset();
}

void MapSettingsWindow::Show() {
    GameWindow::Show();
    ShowSocial();
}

void MapSettingsWindow::HideWindow() {
    if (auto* controller = Controller()) controller->Hide();
}

void MapSettingsWindow::ShowSocial() {
    auto* social = SocialFacebookController::Instance();
    // A missing controller counts as signed out, so social is dereferenced below only when logged
    // is true.
    const bool logged = social != nullptr && social->IsLogged();
    if (auto* login = loginButton.Get()) login->Init();
    if (auto* logout = logoutButton.Get()) {
        logout->Object().SetActive(logged);
        // ShowSocial runs on each opening and on each login or logout, so the old listener goes
        // first; otherwise one click would call TryLogout several times.
        logout->RemoveAllListeners();
        if (logged) logout->AddListener([] {
            if (auto* controller = SocialFacebookController::Instance()) controller->TryLogout();
        });
    }
    // When signed out the label is emptied, so an earlier user's id does not stay on screen.
    if (auto* id = userIdText.Get())
        id->SetText(logged ? Quenzal::State::LocaleController::Instance()->TransFormat("social/user_id",
                                                                                      social->CurrentUserFacebookId())
                           : std::string());
}

void MapSettingsWindow::OnLeave() {
    HideWindow();
    WindowManager::ShowWindow<MapLeaveWindow>([](MapLeaveWindow& window) { window.Show(); });
}

// The about window is read from here: once it closes the settings come back.
void MapSettingsWindow::OnAbout() {
    HideWindow();
    WindowManager::ShowWindow<AboutGameWindow>([](AboutGameWindow& window) { window.Show(); });
    // The callback captures nothing, so the return to the settings does not depend on this window
    // object still existing.
    WindowManager::EnqueueCallback(
        [] { WindowManager::ShowWindow<MapSettingsWindow>([](MapSettingsWindow& window) { window.Show(); }); });
}

void MapSettingsWindow::OnLang() {
    HideWindow();
    WindowManager::ShowWindow<LangSelectWindow>([](LangSelectWindow& window) { window.Show(); });
}

void MapSettingsWindow::OnRemoteSave(const Events::ResolveSaveConflicts_UsingRemoteSave&) {
    HideWindow();
    if (auto* map = State::MapController::Instance()) map->GoToMap(State::LoadingMode::Tip);
}

}  // namespace Velmoran::Game::UI
