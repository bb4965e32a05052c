/*
 * Switches the sign-in button between its login face, its progress view and nothing, following the
 * social events. Init picks the face from the current sign-in state and runs at creation, when the
 * service reports its start, and after a logout. A tap goes to OnLogin, which shows the progress
 * and starts the sign-in; the done and failed events then settle the face. ShowFaces is the one
 * place that sets the faces, and it hides the failure text on each call.
 */
#include "windows/FacebookButton.h"

#include "events/EventManager.h"
#include "platform/INetworkReachability.h"
#include "platform/ui/Button.h"
#include "presentation/windows/WindowManager.h"
#include "state/links/Outlet.h"
#include "state/social/SocialFacebookController.h"
#include "windows/NoInternetConnectionWindow.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;
using Quenzal::State::SocialFacebookController;
namespace Events = Tovask::Events;

void FacebookButton::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(loginButton, loginingProgress, loginFailedText);
}

void FacebookButton::OnCreate() {
    // Subscribed before Init, so the handlers are in place when the first face is chosen.
    loginDone_ = EventManager::Subscribe<Events::Social_LoginDone>(this, &FacebookButton::OnLoginDone);
    init_ = EventManager::Subscribe<Events::Social_FB_Init>(this, &FacebookButton::OnInit);
    loginFailed_ = EventManager::Subscribe<Events::Social_LoginFailed>(this, &FacebookButton::OnLoginFailed);
    logout_ = EventManager::Subscribe<Events::Social_Logout>(this, &FacebookButton::OnLogout);
    Init();
}

void FacebookButton::OnRemoved() {
    loginDone_.Reset();
    init_.Reset();
    loginFailed_.Reset();
    logout_.Reset();
}

void FacebookButton::Init() {
    const auto* social = SocialFacebookController::Instance();
    // Without a social controller the button counts as signed out and shows its login face.
    if (social != nullptr && social->IsLogged()) return ShowFaces(false, false);
    ShowFaces(true, false);
    // The listener goes on the button of this component's own object, not on loginButton, which is
    // just a face to show or hide.
    auto* button = Object().GetComponent<Engine::Button>();
    if (button == nullptr) return;
    // Init can run several times in one lifetime. Without the clearing, each run would add a
    // listener and one tap would start several sign-ins.
    button->RemoveAllListeners();
    Engine::Ref<FacebookButton> self(this);
    button->AddListener([self] {
        if (auto* facebook = self.Get()) facebook->OnLogin();
    });
}

// Offline, the no-connection window opens and no sign-in starts. Without a
// reachability query the sign-in service itself reports a failed sign-in,
// which brings the login face back.
void FacebookButton::OnLogin() {
    const auto* network = Velmoran::State::Outlet<Engine::INetworkReachability>::Get();
    if (network && !network->IsReachable()) {
        Quenzal::Common::UI::WindowManager::ShowWindow<NoInternetConnectionWindow>();
        return;
    }
    // The progress first: the sign-in's reply may come within the call.
    ShowFaces(false, true);
    if (auto* social = SocialFacebookController::Instance()) social->TryLogin();
}

void FacebookButton::OnLoginFailed(const Tovask::Events::Social_LoginFailed&) {
    ShowFaces(true, false);
    // Has to follow ShowFaces, which has just hidden this text.
    if (auto* text = loginFailedText.Get()) text->SetActive(true);
}

void FacebookButton::ShowFaces(bool login, bool progress) {
    if (auto* face = loginButton.Get()) face->SetActive(login);
    if (auto* view = loginingProgress.Get()) view->SetActive(progress);
    if (auto* text = loginFailedText.Get()) text->SetActive(false);
}

}  // namespace Velmoran::Game::UI
