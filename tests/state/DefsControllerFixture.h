#pragma once
#include <memory>
#include <string>

#include "core/logging/Log.h"
#include "platform/Asset.h"
#include "platform/RemoteConfig.h"
#include "platform/Resources.h"
#include "state/GameState.h"
#include "state/StateController.h"
#include "state/DefsController.h"
#include "tests/core/logging/LoggingTest.h"

namespace Testing {

// A game state holding the definitions controller and a probe that counts
// definition changes. The document comes from `UseDocument`, or the shipped
// one when none was given. Every log line reaches the captured platform log.
class DefsControllerFixture : public LoggingTest {
protected:
    struct ProbeController : Quenzal::State::StateController<ProbeController> {
        using StateController::StateController;
        void OnDefsChange() override { ++defsChanges; }
        int defsChanges = 0;
    };

    struct TestState : Quenzal::State::GameState {
        TestState() {
            Register<Velmoran::State::DefsController>("defs");
            Register<ProbeController>("probe");
        }
    };

    DefsControllerFixture() { Engine::RemoteConfig::Reset(); }
    ~DefsControllerFixture() override {
        state_.reset();
        if (registered_) Engine::Resources::UnregisterAsset("Configs/Defs");
        Engine::RemoteConfig::Reset();
        Velmoran::State::DefsController::SetABTestReporter(nullptr);
    }

    void UseDocument(const std::string& text) {
        Engine::Resources::RegisterAsset("Configs/Defs", std::make_shared<Engine::TextAsset>(text));
        registered_ = true;
    }
    void UseRoot(const std::string& body) { UseDocument("<root>" + body + "</root>"); }

    // Builds the game state and runs the controller's Init.
    Velmoran::State::DefsController& Defs() {
        state_.reset();
        state_ = std::make_unique<TestState>();
        Velmoran::State::DefsController& defs = *Velmoran::State::DefsController::Instance();
        defs.Init();
        return defs;
    }

    int DefsChanges() const { return ProbeController::Instance()->defsChanges; }

private:
    std::unique_ptr<TestState> state_;
    bool registered_ = false;
};

}  // namespace Testing
