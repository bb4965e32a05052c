#include "state/pause/PauseController.h"

#include <gtest/gtest.h>

#include <memory>

#include "state/GameStateOf.h"
#include "state/StateController.h"
#include "state/pause/ITutorialPace.h"
#include "tests/support/EngineTest.h"

namespace {

using Quenzal::State::GameState;
using Quenzal::State::ITutorialPace;
using Quenzal::State::PauseController;
using Quenzal::State::StateController;

// A tutorial whose pace the test sets.
class FakeTutorial : public StateController<FakeTutorial>, public ITutorialPace {
public:
    using StateController::StateController;
    bool IsTutorialPause() const override { return pause; }
    float CurTutorialSpeedUp() const override { return speedUp; }

    bool pause = false;
    float speedUp = 1;
};

class PausedGame : public Quenzal::State::GameStateOf<PausedGame> {
public:
    explicit PausedGame(bool withTutorial) : withTutorial_(withTutorial) {}
    void Reload(bool reset_profile) override {
        GameState::Reload(reset_profile);
        if (withTutorial_) Register<FakeTutorial>("tutorial");
        InitialActions();
    }

private:
    bool withTutorial_;
};

class PauseControllerTest : public Testing::EngineTest {
protected:
    PauseController& Start(bool withTutorial) {
        game = std::make_unique<PausedGame>(withTutorial);
        game->Reload(false);
        return *StateController<PauseController>::Instance();
    }

    std::unique_ptr<PausedGame> game;
};

TEST_F(PauseControllerTest, EveryHoldMustBeReleasedBeforeTheGameRunsAgain) {
    PauseController& pause = Start(false);
    int window = 0;
    int starter = 0;
    EXPECT_FALSE(pause.IsPaused());

    pause.PauseBy(&window);
    pause.PauseBy(&window);
    pause.PauseBy(&starter);
    pause.UnpauseBy(&window);
    pause.UnpauseBy(&starter);
    EXPECT_TRUE(pause.IsPaused());
    pause.UnpauseBy(&window);
    EXPECT_FALSE(pause.IsPaused());
    pause.UnpauseBy(&window);  // holds nothing any more
    EXPECT_FALSE(pause.IsPaused());
}

TEST_F(PauseControllerTest, TheGamesFrameTimeStopsWhilePausedAndFollowsTheScales) {
    PauseController& pause = Start(true);
    FakeTutorial& tutorial = *StateController<FakeTutorial>::Instance();
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(pause.CurDeltaTime(), 0.25f);

    tutorial.speedUp = 2;
    pause.ForceTestTimeScale();
    EXPECT_FLOAT_EQ(pause.CurTimeScale(), 20);
    EXPECT_FLOAT_EQ(pause.CurDeltaTime(), 5);

    tutorial.pause = true;
    EXPECT_TRUE(pause.IsPaused());
    EXPECT_FLOAT_EQ(pause.CurDeltaTime(), 0);
}

}  // namespace
