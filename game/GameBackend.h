#pragma once
#include <optional>

#include "platform/Ref.h"
#include "services/backend/BackendController.h"
#include "state/links/OutletBinding.h"

namespace Velmoran {

// The backend client as the game has it, made once the runtime runs: over
// libcurl and the desktop's browser, with the address from the settings
// (off without one). It is the entry scene's consent backend and the cloud
// save's backend, and the consent and about windows open their pages
// through it. Taken away again when this ends, before the runtime.
class GameBackend {
public:
    GameBackend();
    ~GameBackend();
    GameBackend(const GameBackend&) = delete;
    GameBackend& operator=(const GameBackend&) = delete;

private:
    Engine::Ref<Backend::BackendController> controller_;
    std::optional<State::OutletBinding<IConsentBackend>> consentBinding_;
    std::optional<State::OutletBinding<Quenzal::State::ISaveBackend>> saveBinding_;
    std::optional<State::OutletBinding<Engine::INetworkReachability>> reachabilityBinding_;
};

}  // namespace Velmoran
