/*
 * Drives one booster from its button to the board with mouse clicks, and checks the stock, the
 * active booster and what is drawn after each step. SetUp brings a windowed level to its first
 * wait for a move with the hat in stock. The helpers turn a named object or a board cell into a
 * screen point and click there. The single test goes through arming, disarming and applying in
 * that order, and each stage starts from the state the one before it left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/scenes/GameScenes.h"
#include "match/flow/LevelStarter.h"
#include "match/level/LevelScene.h"
#include "platform/GameObject.h"
#include "platform/InputSource.h"
#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "state/VelmoranGameState.h"
#include "state/boosters/BoostersController.h"
#include "state/level/LevelController.h"
#include "tests/support/EngineTest.h"
#include "tests/match/flow/RunningLevel.h"

namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::BoosterName;
using Velmoran::State::BoostersController;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

// A shipped level in the window with the hat opened (two in stock), played
// with the mouse.
class LevelBoosterViewTest : public Testing::EngineTest {
protected:
    ~LevelBoosterViewTest() override { Container::Destroy(); }

    // The set-up is here and not in a constructor because ASSERT_TRUE needs a void function. A
    // fatal failure in SetUp also keeps gtest from running the test's body.
    void SetUp() override {
        Velmoran::RegisterGameScenes({.consentScreen = {},
                                      .titleScreen = {},
                                      .soundObjects = {},
                                      .levelScene = LevelSceneBuilder({.seed = 20261226, .windowed = true})});
        Container::TryCreate();
        // The stock is part of the state, so this has to come after TryCreate; coming before
        // StartLevel, it lets the level begin with the hat already open.
        ASSERT_TRUE(BoostersController::Instance()->TryOpenBooster(BoosterName::WITCH_HAT));
        Velmoran::State::LevelController::Instance()->StartLevel("level_002_01", true, {},
                                                                 Velmoran::State::LoadingMode::Tip);
        for (int frame = 0; frame < 60 * 60 && !Waiting(); ++frame) Frames(1);
        ASSERT_TRUE(Waiting());
    }

    static bool Waiting() { return Testing::RunningLevel() && Testing::RunningLevel()->IsWaitingForMove(); }
    static int Hats() { return BoostersController::Instance()->GetBoosterCount(BoosterName::WITCH_HAT); }

    // Press and release are given together, and the two frames after them let the click be handled
    // before the caller checks its effect.
    void Click(Engine::Vec2 screen) {
        auto& mouse = dynamic_cast<Engine::NullInputSource&>(runtime().GetInputSource());
        mouse.Press(screen);
        mouse.Release(screen);
        Frames(2);
    }
    void ClickObject(const std::string& name) {
        const Engine::GameObject* object = Engine::FindObjectByName(name);
        ASSERT_NE(object, nullptr) << name;
        // A screen object's position is used as the screen point directly, while a board cell has
        // to go through the camera in CellOnScreen.
        Click({object->Position().x, object->Position().y});
    }
    // Needs a running level with its board drawn, as both are used directly. The point is worked
    // out anew at each call from where the board stands then.
    static Engine::Vec2 CellOnScreen(Velmoran::State::Common::PositionInfo pos) {
        const Board& board = *Testing::RunningLevel()->GetBoard();
        const Engine::Vec3 origin = Engine::FindObjectByName("Board")->Position();
        const Engine::Vec2 world = board.GetField().GetCellWorldPos(pos, {origin.x, origin.y});
        const Engine::Vec3 screen = Engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
        return {screen.x, screen.y};
    }
};

// A click on the hat's button arms it: the board darkens around its cells
// under the tip, the buttons hide. A click on the dark disarms it; armed
// again, a click on a cell applies it: one hat is spent and no move.
TEST_F(LevelBoosterViewTest, AClickArmsTheHatTheOverlayDisarmsItAndACellTakesIt) {
    InLevelBoosters& boosters = *Testing::RunningLevel()->Boosters();
    ClickObject("BoosterButton WITCH_HAT");
    ASSERT_EQ(boosters.Current(), BoosterName::WITCH_HAT);
    // Forty frames, two thirds of a second at 60 a second, give the overlay time to fade in before
    // the drawing order is looked at.
    Frames(40);
    Engine::DrawList drawn = Engine::BuildDrawList();
    EXPECT_TRUE(drawn.IsAbove("VorliskPiece0", "LevelTopPanel")) << "the dark covers the panels";
    EXPECT_TRUE(drawn.IsAbove("Message", "VorliskPiece0")) << "the tip over the dark";
    const Engine::DrawItem* tip = drawn.Find("Message");
    ASSERT_NE(tip, nullptr);
    // Guards front() below; the tip's words are compared as one line, so the line breaks put in by
    // wrapping do not matter.
    ASSERT_FALSE(tip->text.empty());
    std::string tipText = tip->text.front().text;
    std::replace(tipText.begin(), tipText.end(), '\n', ' ');  // wrapped to its panel
    EXPECT_EQ(tipText, "Tap a cell: the hat clears it and the eight around it.");
    EXPECT_EQ(drawn.Find("Picture"), nullptr) << "the buttons are hidden";

    Click({40, 40});  // the screen's corner, under the dark
    EXPECT_FALSE(boosters.HasActive());
    Frames(40);
    EXPECT_EQ(Engine::BuildDrawList().Find("VorliskPiece0"), nullptr) << "faded out";
    // Arming and then disarming costs nothing: a hat is spent only when it is applied to a cell.
    EXPECT_EQ(Hats(), 2);

    ClickObject("BoosterButton WITCH_HAT");
    ASSERT_TRUE(boosters.HasActive());
    // Taken after arming and compared once the board is quiet again, so it covers both the hat
    // itself and whatever falls after it.
    const int moves = Testing::RunningLevel()->Moves()->Value();
    Click(CellOnScreen({3, 3}));
    EXPECT_FALSE(boosters.HasActive());
    // Checked before the board has settled: the hat leaves the stock with the click on the cell,
    // not at the end of its effect.
    EXPECT_EQ(Hats(), 1);
    EXPECT_TRUE(runtime().RunUntilIdle(600));
    EXPECT_EQ(Testing::RunningLevel()->Moves()->Value(), moves) << "a booster takes no move";
    EXPECT_NE(Engine::BuildDrawList().Find("Picture"), nullptr) << "the buttons are back";
}

}  // namespace
