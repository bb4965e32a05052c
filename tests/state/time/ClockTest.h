#pragma once
#include "platform/PallixService.h"
#include "state/StateController.h"
#include "state/time/TimeController.h"
#include "tests/state/GameStateTest.h"

namespace ClockTesting {

// A game state whose clock a test drives: the engine's virtual clock is the
// device clock, and the publisher SDK answers it once told to know the time.
// Frames run the game state's update as the scene starter would.
class ClockTest : public StateTesting::GameStateTest {
protected:
    ClockTest() { Sdk().Reset(); }
    ~ClockTest() override { Sdk().Reset(); }

    static Pallix::PallixService& Sdk() { return Pallix::PallixService::getInstance(); }
    static Quenzal::State::TimeController& Time() {
        return *Quenzal::State::StateController<Quenzal::State::TimeController>::Instance();
    }

    void Tick(int count, double dt) {
        for (int i = 0; i < count; ++i) {
            Frames(1, dt);
            state->Update();
        }
    }
};

}  // namespace ClockTesting
