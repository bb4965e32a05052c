#pragma once
#include "platform/Ref.h"
#include "services/backend/BackendController.h"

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
    Backend::BackendController* bound_ = nullptr;  // what the outlets were given
};

}  // namespace Velmoran
