#include "game/GameBackend.h"

#include <memory>

#include "platform/GameObject.h"
#include "platform/desktop/XdgLinkOpener.h"
#include "platform/http/CurlHttpClient.h"
#include "state/links/Outlet.h"
#include "windows/PrivacyPolicyWindow.h"

namespace Velmoran {

GameBackend::GameBackend() {
    Backend::BackendConfig config = Backend::BackendConfig::Load();
    const auto server = config.GetServerConfig(Backend::BackendController::BUILD_TYPE);
    auto http = std::make_shared<Engine::CurlHttpClient>(
        Engine::CurlHttpClient::Options{server ? server->caFile : std::string()});
    const auto holder = Engine::GameObject::Create("[BackendController]");
    holder->DontDestroyOnLoad();
    controller_ = &holder->AddComponent<Backend::BackendController>();
    controller_->Init(std::move(config), {std::move(http), std::make_shared<Engine::Desktop::XdgLinkOpener>()});
    // The desktop has no advertising identifier: its answer is in at once, empty.
    controller_->SetAdvertisingInfo({"", false, "", true});
    bound_ = controller_.Get();
    State::Outlet<IConsentBackend>::Set(bound_);
    State::Outlet<Quenzal::State::ISaveBackend>::Set(bound_);
    if (bound_->IsOn()) State::Outlet<Engine::INetworkReachability>::Set(bound_);
    const Engine::Ref<Backend::BackendController> controller = controller_;
    Game::UI::PrivacyPolicyWindow::Actions = {[controller] {
                                                  if (controller) controller->OpenPrivacy();
                                              },
                                              [controller] {
                                                  if (controller) controller->OpenTerms();
                                              }};
}

GameBackend::~GameBackend() {
    Game::UI::PrivacyPolicyWindow::Actions = {};
    if (State::Outlet<Quenzal::State::ISaveBackend>::Get() == bound_) State::Outlet<Quenzal::State::ISaveBackend>::Set(nullptr);
    if (State::Outlet<Engine::INetworkReachability>::Get() == bound_) State::Outlet<Engine::INetworkReachability>::Set(nullptr);
    if (State::Outlet<IConsentBackend>::Get() == bound_) State::Outlet<IConsentBackend>::Set(nullptr);
}

}  // namespace Velmoran
