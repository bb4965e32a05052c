/*
 * Plays levels with a fixed seed and checks that the drawn board agrees with the model and that
 * mouse input reaches the level. Start registers the scenes, creates the state container, starts
 * the level and runs frames until it waits for a move; each test goes on from that quiet state.
 * Moves come from the model's own finder or from the null input source's mouse. Results are read
 * from the board, from a draw list built on the spot or from the windows' counter. The container
 * is shared static state, so it is destroyed after each test and between the two runs of a replay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "app/scenes/GameScenes.h"
#include "match/flow/LevelStarter.h"
#include "match/level/LevelScene.h"
#include "match/model/DirectionExtensions.h"
#include "match/model/PossibleMatchData.h"
#include "platform/GameObject.h"
#include "platform/InputSource.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"
#include "tests/support/EngineTest.h"
#include "tests/match/flow/RunningLevel.h"

namespace {

using namespace Velmoran::Game::Match;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

// Both runs of a replay use this one seed; with different seeds the boards would differ for
// reasons that have nothing to do with the view.
constexpr uint32_t kSeed = 20261226;

// A shipped level played by the real starter, drawn by the board view or not.
// The level's windows, counting the settings asked for.
struct CountingWindows final : ILevelWindows {
    void ShowLevelWin(const Velmoran::State::LevelAttemptStats&, const Velmoran::State::Common::PriceInfo&, int) override {}
    void ShowAddMoves(const Velmoran::State::LevelAttemptStats&) override {}
    void ShowRestartLevel(const std::string&, const std::vector<Velmoran::State::BoosterName>&) override {}
    // Calls `shown` before returning, as if the window had opened at once. The pause test depends
    // on this when it expects the level to be waiting for moves again.
    void ShowLevelSettings(std::function<void()> shown) override {
        ++settings;
        shown();
    }
    int settings = 0;
};

class LevelBoardViewTest : public Testing::EngineTest {
protected:
    // The container is reached through static calls and not owned by the fixture, so without this
    // the next test would meet this one's state.
    ~LevelBoardViewTest() override { Container::Destroy(); }

    // Returns void because ASSERT_TRUE can only be used in a void function. A failed assertion
    // leaves this method alone, not the test that called it.
    void Start(bool windowed, const std::string& level = "level_002_01") {
        Velmoran::RegisterGameScenes(
            {.consentScreen = {},
             .titleScreen = {},
             .soundObjects = {},
             .levelScene = LevelSceneBuilder({.windows = &windows, .seed = kSeed, .windowed = windowed})});
        Container::TryCreate();
        Velmoran::State::LevelController::Instance()->StartLevel(level, true, {},
                                                                 Velmoran::State::LoadingMode::Tip);
        // Runs at most 3600 frames, a minute at 60 a second, and stops at the first one on which
        // the level waits. A level that never settles then fails the assertion below instead of
        // hanging the test.
        for (int frame = 0; frame < 60 * 60 && !Waiting(); ++frame) Frames(1);
        ASSERT_TRUE(Waiting());
    }

    // Takes the first match in the order of CurWayCells, so equal boards give the same cell and a
    // replay repeats the same taps. Returns -1 when no powerup can be tapped, which PlayMoves
    // reads as a call for a swap.
    static int FirstPowerupCell() {
        const Board& board = *Testing::RunningLevel()->GetBoard();
        for (int cell : board.GetField().CurWayCells())
            if (board.ContainsNonBlockedPowerup(cell)) return cell;
        return -1;
    }

    // Start hands its address to the scene builder, so it has to outlive the level. As a member it
    // still exists while the destructor's body destroys the container.
    CountingWindows windows;

    // Also false when no level is running, so loops that wait on it can be used before the level
    // is up and after it has gone.
    static bool Waiting() { return Testing::RunningLevel() && Testing::RunningLevel()->IsWaitingForMove(); }

    // The board, top row first, with the moves and goals left.
    static std::string Describe() {
        // PlayMoves calls this after its last move too, when the level may be gone. The fixed text
        // keeps the two runs of a replay comparable even then.
        if (Testing::RunningLevel() == nullptr || Testing::RunningLevel()->GetBoard() == nullptr)
            return "the level has ended";
        LevelStarter& level = *Testing::RunningLevel();
        const Board& board = *level.GetBoard();
        const Field& field = board.GetField();
        std::ostringstream text;
        text << "moves " << level.Moves()->Value();
        for (const GoalSlot& slot : level.Goals()->Slots()) text << " " << slot.GoalId << " " << slot.Counter;
        // Rows count up from the bottom, so the loop starts at Rows() - 1 to print the top row
        // first.
        for (int row = field.Rows() - 1; row >= 0; --row) {
            text << "\n";
            for (int col = 0; col < field.Cols(); ++col) {
                const FieldItem* item = board.TryGetItemAt({col, row});
                // A negative index means the field has no cell there and gives "#"; a cell without
                // an item gives "..". Otherwise the first two letters of the kind's name are
                // printed, so "apple" would read "ap".
                text << (field.CellIndexAt({col, row}) < 0 ? "#" : item ? board.Kinds().Name(item->Id).substr(0, 2) : "..")
                     << ' ';
            }
        }
        return text.str();
    }

    // Plays `count` moves, each to a quiet board: a double tap on the first
    // powerup standing when there is one, else the first possible swap; the
    // board after each.
    std::string PlayMoves(int count) {
        std::string boards;
        // Stops before `count` when the level no longer waits, as after a win. Each board is
        // labelled with its move number, so two runs that stop at different moves also give
        // different texts.
        for (int move = 0; move < count && Waiting(); ++move) {
            LevelStarter& level = *Testing::RunningLevel();
            // A tapped powerup goes before a swap, and both choices depend on the board alone.
            // That lets the headless and the drawn run make the same moves without a recorded
            // list. The checks are EXPECT because ASSERT cannot be used in a function that returns
            // a string.
            if (const int powerup = FirstPowerupCell(); powerup >= 0) level.ActivatePowerupByTap(powerup);
            else EXPECT_TRUE(level.PlayFirstPossibleMove());
            EXPECT_TRUE(runtime().RunUntilIdle(600));
            Frames(2);
            boards += "after move " + std::to_string(move + 1) + "\n" + Describe() + "\n";
        }
        return boards;
    }
};

struct Replay {
    std::string level;
    // An upper limit: PlayMoves ends sooner if the level does, so it only has to be enough to win.
    int moves;
    std::string flier;  // a picture that flies into the goals in the window; empty: none looked for
};

// Notes, once a frame while it lives, whether an object of a name is there.
class ObjectWatch final : public Engine::Component {
public:
    std::string name;
    // Shared with the test, which takes its own copy of the pointer and can read the result
    // whatever becomes of the watching object during the moves.
    std::shared_ptr<bool> seen = std::make_shared<bool>(false);

protected:
    void OnLateUpdate() override {
        // Set once and never cleared, so a flight that begins and ends in the middle of a move is
        // still known after the last one.
        if (Engine::FindObjectByName(name) != nullptr) *seen = true;
    }
};

class LevelReplayWithViewTest : public LevelBoardViewTest, public ::testing::WithParamInterface<Replay> {};

// The plain level, and one whose bears fly into the goals as they break;
// each played to its win.
TEST_P(LevelReplayWithViewTest, TheSameSeedAndMovesEndTheSameWithTheViewAsWithout) {
    const Replay replay = GetParam();
    Start(false, replay.level);
    std::string headless = "start\n" + Describe() + "\n";
    headless += PlayMoves(replay.moves);
    // The second run has to begin as the first did, so the first run's state is dropped and the
    // engine restarted before Start registers the scenes and creates the container again.
    Container::Destroy();
    Restart();
    Start(true, replay.level);
    // Added after Restart and once the level waits, so it watches the moves of the drawn run only.
    auto& watch = Engine::GameObject::Create("Watch")->AddComponent<ObjectWatch>();
    watch.name = replay.flier;
    const std::shared_ptr<bool> flown = watch.seen;
    std::string drawn = "start\n" + Describe() + "\n";
    drawn += PlayMoves(replay.moves);
    // Both texts hold the starting board and the one after each move. For strings of several lines
    // gtest prints a diff, which shows at which move the runs part.
    EXPECT_EQ(drawn, headless);
    EXPECT_TRUE(Testing::RunningLevel() && Testing::RunningLevel()->LevelWon()) << "played to its win";
    if (!replay.flier.empty()) {
        EXPECT_TRUE(*flown) << replay.flier << " never flew";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelReplayWithViewTest,
                         ::testing::Values(Replay{"level_002_01", 10, ""},
                                           Replay{"level_009_01", 10, "Flying cell_bear_2x1"}));

TEST_F(LevelBoardViewTest, OnceTheTweensEndEveryItemIsDrawnInItsCell) {
    Start(true);
    // The boards it returns are not needed here; the moves are played to make items fall and fly.
    // The next assertion makes sure that the level did not end with them.
    PlayMoves(4);
    ASSERT_TRUE(Waiting()) << "the level goes on";
    const Board& board = *Testing::RunningLevel()->GetBoard();
    const Engine::GameObject* boardObject = Engine::FindObjectByName("Board");
    ASSERT_NE(boardObject, nullptr);
    // Cell positions are worked out relative to the board's object, so its own position has to be
    // passed in to get world coordinates.
    const Engine::Vec3 origin = boardObject->Position();
    const Engine::DrawList drawn = Engine::BuildDrawList();
    int items = 0, misplaced = 0;
    for (const WayCell& cell : board.GetField().AllWayCells()) {
        const FieldItem* item = board.Item(cell.CurrentItem);
        if (item == nullptr) continue;
        ++items;
        const Engine::Vec2 at = board.GetField().GetCellWorldPos(cell.Pos, {origin.x, origin.y});
        const std::string sprite = "items/" + board.Kinds().Name(item->Id);
        // A picture counts when its sprite is the item's and its centre is less than 0.1 off on
        // each axis: for a cell centred at x = 2, 2.05 passes and 2.2 does not.
        bool found = false;
        for (const Engine::DrawItem& d : drawn.Items()) {
            const Engine::Vec2 centre = d.worldRect.Center();
            // Within the last of a spring's wobble.
            if (d.kind == Engine::DrawItem::Kind::Sprite && d.sprite == sprite && std::abs(centre.x - at.x) < 0.1f &&
                std::abs(centre.y - at.y) < 0.1f)
                found = true;
        }
        if (!found) ++misplaced;
        EXPECT_TRUE(found) << sprite << " at " << cell.Pos.ToString();
    }
    EXPECT_GT(items, 0);
    EXPECT_EQ(misplaced, 0);
    // Every cell has its plate, and nothing is left on the board of the items gone into the goals.
    int plates = 0, itemSprites = 0;
    for (const Engine::DrawItem& d : drawn.Items()) {
        if (d.sprite.starts_with("cell/plate_")) ++plates;
        if (d.kind == Engine::DrawItem::Kind::Sprite && d.sprite.starts_with("items/")) ++itemSprites;
    }
    EXPECT_EQ(plates, board.GetField().CellCount());
    // Each item was looked for in its own cell above, so equal totals leave no room for a stray:
    // 40 items with 41 sprites would mean one picture stayed behind.
    EXPECT_EQ(itemSprites, items);
}

// Behind the board the level's background, one of its scene's variants,
// drawn for a screen 2048 pixels high, is scaled to the camera's height.
TEST_F(LevelBoardViewTest, TheLevelsBackgroundFillsTheCamerasHeightBehindTheBoard) {
    Start(true);
    const Engine::GameObject* holder = Engine::FindObjectByName("BackgroundsBuilder");
    ASSERT_NE(holder, nullptr);
    // Exactly one variant may be built; the check also makes front() below valid.
    ASSERT_EQ(holder->Children().size(), 1u);
    const float halfHeight = Engine::Camera::Main()->OrthographicSize();
    const Engine::GameObject& background = *holder->Children().front();
    // The scale is 1 when the view is 20.48 units high (10.24 * 200 / 2048), and it grows in step
    // with the camera's height.
    EXPECT_FLOAT_EQ(background.LocalScale().x, halfHeight * 200 / 2048);
    bool drawn = false;
    const Engine::DrawList list = Engine::BuildDrawList();
    // Being listed is not enough: the drawn rectangle must be as high as the whole view, twice the
    // half height, with 1e-3 allowed for rounding.
    for (const Engine::DrawItem& d : list.Items())
        if (d.sprite.starts_with("background/bg_forest_")) drawn = d.worldRect.height >= 2 * halfHeight - 1e-3f;
    EXPECT_TRUE(drawn) << "a background as high as the view";
}

// The mouse drags an item onto its neighbour over the drawn board: the
// swap reaches the level, which takes a move and plays it.
TEST_F(LevelBoardViewTest, AMouseDragOnTheDrawnBoardSwapsTwoItems) {
    Start(true);
    Frames(2);
    Board& board = *Testing::RunningLevel()->GetBoard();
    std::vector<PossibleMatchData> moves;
    board.Finder().FindAllPossibleMatches(moves);
    ASSERT_FALSE(moves.empty());
    const PossibleMatchData move = moves.front();
    const Engine::GameObject* boardObject = Engine::FindObjectByName("Board");
    ASSERT_NE(boardObject, nullptr);
    const Engine::Vec3 origin = boardObject->Position();
    // The mouse works in screen coordinates, so a cell goes to its world position first and then
    // through the camera.
    const auto screenOf = [&](Velmoran::State::Common::PositionInfo pos) {
        const Engine::Vec2 world = board.GetField().GetCellWorldPos(pos, {origin.x, origin.y});
        const Engine::Vec3 screen = Engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
        return Engine::Vec2{screen.x, screen.y};
    };
    const int movesBefore = Testing::RunningLevel()->Moves()->Value();
    // The cast to a reference throws if the runtime has some other input source, so the test
    // cannot go on without a mouse it controls.
    auto& mouse = dynamic_cast<Engine::NullInputSource&>(runtime().GetInputSource());
    mouse.Drag(screenOf(move.Pos), screenOf(move.Pos + DirectionExtensions::GetOffset(move.Dir)), 4);
    Frames(6);
    // Read while the swap is still playing: the move is taken when the swap starts, not when the
    // board has settled.
    EXPECT_EQ(Testing::RunningLevel()->Moves()->Value(), movesBefore - 1);
    EXPECT_FALSE(Waiting()) << "the swap plays";
    EXPECT_TRUE(runtime().RunUntilIdle(600));
}

TEST_F(LevelBoardViewTest, AClickOnThePauseButtonUnderTheTopPanelOpensTheLevelSettings) {
    Start(true);
    auto& mouse = dynamic_cast<Engine::NullInputSource&>(runtime().GetInputSource());
    const float top = static_cast<float>(Engine::Screen::Height());
    // The button's place is given for a screen 1080 wide and measured down from the top edge. At a
    // width of 540 the scale is 0.5, and the click lands at x = 45, 200 below the top.
    const float scale = static_cast<float>(Engine::Screen::Width()) / 1080;
    mouse.Press({90 * scale, top - 400 * scale});
    Frames(1);
    mouse.Release({90 * scale, top - 400 * scale});
    Frames(2);
    EXPECT_EQ(windows.settings, 1);
    EXPECT_TRUE(Waiting()) << "the level takes moves again once the settings are shown";
}

}  // namespace
