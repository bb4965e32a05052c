#include <gtest/gtest.h>

#include "app/scenes/GameScenes.h"
#include "match/flow/LevelStarter.h"
#include "match/level/LevelScene.h"
#include "platform/RenderPort.h"
#include "platform/render/DrawList.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"
#include "tests/match/flow/RunningLevel.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

// A shipped level in the window, its frames' lists kept by the null port.
class LevelFrameTest : public Testing::EngineTest {
protected:
    ~LevelFrameTest() override { Container::Destroy(); }

    void SetUp() override {
        Velmoran::RegisterGameScenes({.consentScreen = {},
                                      .titleScreen = {},
                                      .soundObjects = {},
                                      .levelScene = LevelSceneBuilder({.seed = 20261227, .windowed = true})});
        Container::TryCreate();
        Port().KeepFrames();
        Velmoran::State::LevelController::Instance()->StartLevel("level_002_01", true, {},
                                                                 Velmoran::State::LoadingMode::Tip);
    }

    Engine::NullRenderPort& Port() { return dynamic_cast<Engine::NullRenderPort&>(runtime().GetRenderPort()); }
    static bool Waiting() { return Testing::RunningLevel() && Testing::RunningLevel()->IsWaitingForMove(); }
};

// The list kept between frames, changed only where something drawn changed
// (its items alone where sprites only took other colours), is the list built
// anew at every frame: through the level's start, its moves' swaps,
// cascades, flights and panels, and the board at rest with its pulsing marks,
// idle items and hints.
TEST_F(LevelFrameTest, EveryFramesKeptListIsTheListBuiltAnew) {
    constexpr int kMoves = 4, kRestFrames = 60 * 8;
    int moves = 0, rested = 0;
    for (int frame = 0; frame < 60 * 60 && rested < kRestFrames; ++frame) {
        if (Waiting() && moves < kMoves) {
            ASSERT_TRUE(Testing::RunningLevel()->PlayFirstPossibleMove());
            ++moves;
        }
        if (moves == kMoves && Waiting()) ++rested;
        Frames(1);
        ASSERT_EQ(Port().LastFrame(), Engine::BuildDrawList()) << "frame " << frame;
    }
    EXPECT_EQ(moves, kMoves);
    EXPECT_EQ(rested, kRestFrames);
}

}  // namespace

