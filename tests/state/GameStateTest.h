#pragma once
#include <memory>
#include <utility>

#include "platform/Files.h"
#include "tests/state/ProbeGameState.h"
#include "tests/state/StateLog.h"
#include "tests/support/EngineTest.h"

namespace StateTesting {

// An engine and a fresh logger per test; the probe container is built by the
// test once its files are in place.
class GameStateTest : public Testing::EngineTest {
protected:
    GameStateTest() { EnableStateLogging(); }
    ~GameStateTest() override {
        state.reset();
        Engine::Files::SetFaultInjector({});
    }

    ProbeGameState& Start(ProbeSettings settings = {}) {
        state = std::make_unique<ProbeGameState>(std::move(settings));
        state->Reload(false);
        return *state;
    }

    std::unique_ptr<ProbeGameState> state;
};

}  // namespace StateTesting
