/*
 * Checks how the pause controller combines holds by owner, a tutorial's pause and speed, and the
 * development time scale into one paused flag and one frame time. The tests run it inside a small
 * game state that can carry a fake tutorial. Start has to come first, as it builds that game and
 * returns its controller; key events then need a frame and a game update to take effect.
 */
#include "state/pause/PauseController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Input.h"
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
        // Registered between the base reload and InitialActions, so the fake is already in place
        // when the initial actions run.
        if (withTutorial_) Register<FakeTutorial>("tutorial");
        InitialActions();
    }

private:
    bool withTutorial_;
};

class PauseControllerTest : public Testing::EngineTest {
protected:
    PauseController& Start(bool withTutorial) {
        // Assigning the new game directly would build it while the old one still lived. References
        // from an earlier Start are dead after this.
        game.reset();  // one game state at a time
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
    // Holds are counted per owner: window has 2 and starter 1, so one release each leaves window
    // with 1 and the game paused.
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
    // The test scale of 10 times the tutorial's 2 gives 20, and the same 0.25 s frame now reads as
    // 5 s without a new frame passing.
    EXPECT_FLOAT_EQ(pause.CurTimeScale(), 20);
    EXPECT_FLOAT_EQ(pause.CurDeltaTime(), 5);

    // The tutorial pauses the game by itself; no owner holds it here.
    tutorial.pause = true;
    EXPECT_TRUE(pause.IsPaused());
    EXPECT_FLOAT_EQ(pause.CurDeltaTime(), 0);
}

// The development keys act on release, through the game state's update.
TEST_F(PauseControllerTest, DevelopmentKeysStepTheTimeScaleWithinItsRange) {
    using Engine::Input::KeyCode;
    struct Case {
        std::vector<KeyCode> released;
        float scale;
    };
    // T switches between 1 and 10, and an arrow moves the scale by 10. Thus T, Right, Right gives
    // 10, 20, 30, while T, Left would reach 0 and stops at 1.
    const Case cases[] = {
        {{KeyCode::T}, 10},
        {{KeyCode::T, KeyCode::T}, 1},
        {{KeyCode::T, KeyCode::RightArrow, KeyCode::RightArrow}, 30},
        {{KeyCode::T, KeyCode::LeftArrow}, 1},  // clamped, never 0
        {{KeyCode::LeftArrow}, 1},
    };
    for (const Case& c : cases) {
        // A new game for each case brings the scale back to 1.
        PauseController& pause = Start(false);
        for (KeyCode key : c.released) {
            // Press and release get separate frames, each followed by an update, so every key is
            // read as a full stroke of its own.
            Engine::Input::QueueKeyEvent(key, true);
            Frames(1);
            game->Update();
            Engine::Input::QueueKeyEvent(key, false);
            Frames(1);
            game->Update();
        }
        EXPECT_FLOAT_EQ(pause.DevelopmentTimeScale(), c.scale) << c.released.size() << " keys";
    }
}

TEST_F(PauseControllerTest, KeysReleasedTogetherAreReadInOrderTLeftRight) {
    using Engine::Input::KeyCode;
    PauseController& pause = Start(false);
    for (KeyCode key : {KeyCode::T, KeyCode::LeftArrow, KeyCode::RightArrow}) Engine::Input::QueueKeyEvent(key, true);
    Frames(1);
    // All three releases fall in one frame, so the controller's reading order decides. The clamp
    // makes it visible: Right before Left would give 10, 20, 10 instead.
    for (KeyCode key : {KeyCode::T, KeyCode::LeftArrow, KeyCode::RightArrow}) Engine::Input::QueueKeyEvent(key, false);
    Frames(1);
    game->Update();
    // T: 1 -> 10, Left: 10 -> 1 (clamped), Right: 1 -> 11.
    EXPECT_FLOAT_EQ(pause.DevelopmentTimeScale(), 11);
}

}  // namespace
