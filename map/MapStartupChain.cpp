#include "map/MapStartupChain.h"

#include <exception>
#include <string>

#include "core/logging/Log.h"

namespace Velmoran::Game::Map {

Engine::Routine MapStartupChain::Run() const {
    // Copied: a step may set another slot while the run goes on.
    const auto steps = steps_;
    for (int i = 0; i < Count; ++i) {
        if (!steps[i]) continue;
        try {
            co_await steps[i]();
        } catch (const std::exception& e) {
            Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Map,
                                            "map start-up step " + std::to_string(i) + " failed: " + e.what());
        }
    }
}

}  // namespace Velmoran::Game::Map
