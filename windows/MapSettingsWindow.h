#pragma once
#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "windows/FacebookButton.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// The map's settings: the sign-in (or the signed-in id with a sign-out), and
// the ways to leave the game, choose the language or read about the game,
// each hiding this window first. Music and sound have switches of their own
// on the template.
class MapSettingsWindow : public GameWindow<MapSettingsWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> leaveButton, aboutButton, langButton;
    Engine::Ref<Engine::Label> userIdText;
    Engine::Ref<Engine::Button> logoutButton;
    Engine::Ref<FacebookButton> loginButton;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show();
    void HideWindow();
    void OnLeave();
    void OnAbout();
    void OnLang();

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void ShowSocial();
    void OnLoginDone(const Tovask::Events::Social_LoginDone&) { ShowSocial(); }
    void OnLogout(const Tovask::Events::Social_Logout&) { ShowSocial(); }
    void OnRemoteSave(const Tovask::Events::ResolveSaveConflicts_UsingRemoteSave&);

    Quenzal::Events::Subscription logout_;
    Quenzal::Events::Subscription loginDone_;
    Quenzal::Events::Subscription remoteSave_;
};

}  // namespace Velmoran::Game::UI
