#include <gtest/gtest.h>

#include "app/scenes/GameScenes.h"
#include "match/flow/LevelStarter.h"
#include "match/level/LevelScene.h"
#include "platform/RenderPort.h"
#include "platform/render/DrawList.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"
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
    static bool Waiting() { return LevelStarter::Instance() && LevelStarter::Instance()->IsWaitingForMove(); }
};

// The list kept between frames, changed only where something drawn changed,
// is the list built anew at every frame: through the level's start, its
// moves' swaps, cascades, flights and panels.
TEST_F(LevelFrameTest, EveryFramesKeptListIsTheListBuiltAnew) {
    int moves = 0;
    for (int frame = 0; frame < 60 * 60 && moves < 4; ++frame) {
        if (Waiting()) {
            ASSERT_TRUE(LevelStarter::Instance()->PlayFirstPossibleMove());
            ++moves;
        }
        Frames(1);
        ASSERT_EQ(Port().LastFrame(), Engine::BuildDrawList()) << "frame " << frame;
    }
    EXPECT_EQ(moves, 4);
}

// A board waiting for the player draws the same frame after frame, but for
// the alpha of the entry arrows and exit marks, which pulse: only they make
// the window present again.
TEST_F(LevelFrameTest, AtRestOnlyThePulsingMarksChange) {
    for (int frame = 0; frame < 60 * 60 && !Waiting(); ++frame) Frames(1);
    ASSERT_TRUE(Waiting());
    Frames(60);
    Engine::DrawList before = Port().LastFrame();
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        const Engine::DrawList& now = Port().LastFrame();
        ASSERT_EQ(now.Size(), before.Size()) << "frame " << frame;
        ASSERT_EQ(now.Textures(), before.Textures()) << "frame " << frame;
        for (std::size_t i = 0; i < now.Size(); ++i) {
            Engine::DrawItem item = now.Items()[i];
            const Engine::DrawItem& was = before.Items()[i];
            if (item.object == "ExitMark" || item.object == "EntryArrow") item.color.a = was.color.a;
            ASSERT_EQ(item, was) << "frame " << frame << ": " << was.object;
        }
        before = now;
    }
}

}  // namespace

