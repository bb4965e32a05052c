#pragma once
#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Velmoran::Game::UI {

// The sign-in button of the settings: its login face while signed out, its
// progress view while a sign-in runs, neither once signed in. A failed
// sign-in says so under the button until the next try.
class FacebookButton : public Engine::ClonableComponent<FacebookButton> {
public:
    // Set on the template.
    Engine::Ref<Engine::GameObject> loginButton, loginingProgress, loginFailedText;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Init();
    void OnLogin();

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void ShowFaces(bool login, bool progress);
    void OnInit(const Tovask::Events::Social_FB_Init&) { Init(); }
    void OnLoginDone(const Tovask::Events::Social_LoginDone&) { ShowFaces(false, false); }
    void OnLoginFailed(const Tovask::Events::Social_LoginFailed&);
    void OnLogout(const Tovask::Events::Social_Logout&) { Init(); }

    Quenzal::Events::Subscription loginDone_;
    Quenzal::Events::Subscription init_;
    Quenzal::Events::Subscription loginFailed_;
    Quenzal::Events::Subscription logout_;
};

}  // namespace Velmoran::Game::UI
