/*
 * Builds the backend controller on its own game object, then connects it to the game state's
 * outlets and to the static actions of the privacy window.
 */
#include "game/GameBackend.h"

#include <memory>

#include "platform/GameObject.h"
#include "platform/desktop/XdgLinkOpener.h"
#include "platform/http/CurlHttpClient.h"
#include "windows/PrivacyPolicyWindow.h"

namespace Velmoran {

GameBackend::GameBackend() {
    Backend::BackendConfig config = Backend::BackendConfig::Load();
    // Looked up before the config is moved into Init.
    const auto server = config.GetServerConfig(Backend::BackendController::BUILD_TYPE);
    auto http = std::make_shared<Engine::CurlHttpClient>(
        Engine::CurlHttpClient::Options{server ? server->caFile : std::string()});
    const auto holder = Engine::GameObject::Create("[BackendController]");
    // Keeps the controller alive across scene changes, since the bindings below refer to it.
    holder->DontDestroyOnLoad();
    controller_ = &holder->AddComponent<Backend::BackendController>();
    controller_->Init(std::move(config), {std::move(http), std::make_shared<Engine::Desktop::XdgLinkOpener>()});
    // The desktop has no advertising identifier: its answer is in at once, empty.
    controller_->SetAdvertisingInfo({"", false, "", true});
    consentBinding_.emplace(*controller_);
    saveBinding_.emplace(*controller_);
    if (controller_->IsOn()) reachabilityBinding_.emplace(*controller_);
    // The actions capture this reference instead of the GameBackend, and answer false once the
    // controller is gone.
    const Engine::Ref<Backend::BackendController> controller = controller_;
    Game::UI::PrivacyPolicyWindow::Actions = {[controller] { return controller && controller->OpenPrivacy(); },
                                              [controller] { return controller && controller->OpenTerms(); }};
}

// The body runs before the members are destroyed, so the window loses its actions first, then the
// bindings go.
GameBackend::~GameBackend() { Game::UI::PrivacyPolicyWindow::Actions = {}; }

}  // namespace Velmoran
