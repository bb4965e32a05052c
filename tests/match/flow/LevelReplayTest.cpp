#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes/GameScenes.h"
#include "match/flow/LevelStarter.h"
#include "platform/Random.h"
#include "match/model/DirectionExtensions.h"
#include "match/model/PossibleMatchData.h"
#include "match/level/LevelScene.h"
#include "state/VelmoranGameState.h"
#include "state/balance/BalanceController.h"
#include "state/progress/ProgressController.h"
#include "state/level/LevelController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/match/BoardText.h"
#include "tests/match/flow/RunningLevel.h"

namespace FlowTesting {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

// The golden file; VELMORAN_UPDATE_GOLDEN=1 writes it anew from the run.
const std::filesystem::path GoldenFile =
    std::filesystem::path(VELMORAN_SOURCE_DIR) / "tests/match/flow/golden/level_002_01.txt";

// A player's action: a swap of the item at `Pos` one step towards `Dir`,
// or (without a direction) a double tap on it.
struct Action {
    PositionInfo Pos;
    std::optional<Direction> Dir;
};

class LevelReplayTest : public Testing::EngineTest {
protected:
    ~LevelReplayTest() override { Container::Destroy(); }

    void Start(const std::string& levelId, uint32_t seed) {
        Velmoran::RegisterGameScenes({.consentScreen = {},
                                      .titleScreen = {},
                                      .soundObjects = {},
                                      .levelScene = LevelSceneBuilder({.windows = nullptr, .seed = seed})});
        Container::TryCreate();
        Velmoran::State::LevelController::Instance()->StartLevel(levelId, true, {},
                                                                 Velmoran::State::LoadingMode::Tip);
        for (int frame = 0; frame < 60 * 60 && !Waiting(); ++frame) Frames(1);
    }

    bool Waiting() const { return Testing::RunningLevel() && Testing::RunningLevel()->IsWaitingForMove(); }
    bool Active() const { return Velmoran::State::LevelController::Instance()->IsLevelActive(); }

    // The board, top row first, with the moves and goals left.
    std::string Describe() const {
        LevelStarter& level = *Testing::RunningLevel();
        std::ostringstream text;
        text << "moves " << level.Moves()->Value();
        for (const GoalSlot& slot : level.Goals()->Slots()) text << " " << slot.GoalId << " " << slot.Counter;
        text << "\n" << Testing::Joined(Testing::BoardText(*level.GetBoard(), Testing::ShippedItemChar));
        return text.str();
    }

    void Play(const Action& action) {
        LevelStarter& level = *Testing::RunningLevel();
        const Board& board = *level.GetBoard();
        const int from = board.GetField().CellIndexAt(action.Pos);
        if (!action.Dir) {
            level.ActivatePowerupByTap(from);
            return;
        }
        const int to = board.GetField().CellIndexAt(action.Pos + DirectionExtensions::GetOffset(*action.Dir));
        if (board.CanActivatePowerupBySwap(from, to)) {
            level.ActivatePowerupBySwap(from, to);
        } else {
            level.HandleSwap(from, to);
        }
    }
};

// Swaps found as the first possible moves, and now and then a double tap on
// the first powerup, as they were played when the file was written.
const Action Actions[] = {
    {{2, 0}, Direction::RIGHT}, {{5, 0}, Direction::UP},    {{3, 0}, std::nullopt}, {{6, 0}, Direction::UP},
    {{1, 1}, Direction::UP},    {{5, 0}, std::nullopt},     {{3, 1}, Direction::UP}, {{7, 1}, Direction::UP},
    {{6, 1}, std::nullopt},     {{3, 2}, Direction::RIGHT}, {{2, 1}, Direction::RIGHT}, {{7, 1}, std::nullopt},
};

TEST_F(LevelReplayTest, ASeededLevelWithAFixedListOfMovesReplaysTheSameBoards) {
    Start("level_002_01", 20261226);
    ASSERT_TRUE(Waiting());
    std::string replay = "start " + Describe();
    int played = 0;
    for (const Action& action : Actions) {
        if (!Waiting()) break;
        Play(action);
        ASSERT_TRUE(runtime().RunUntilIdle(600));
        replay += "after move " + std::to_string(++played) + " " + (Active() ? Describe() : "the level has ended\n");
    }
    replay += Active() ? std::string("playing\n")
                       : "finished with balance " +
                             std::to_string(Velmoran::State::BalanceController::Instance()->GetHardCurrency()) +
                             " and stars " +
                             std::to_string(Velmoran::State::ProgressController::Instance()->GetStarsOnCurrentMap()) +
                             "\n";

    if (std::getenv("VELMORAN_UPDATE_GOLDEN") != nullptr) {
        std::filesystem::create_directories(GoldenFile.parent_path());
        std::ofstream(GoldenFile) << replay;
        GTEST_SKIP() << "wrote " << GoldenFile;
    }
    std::ifstream golden(GoldenFile);
    ASSERT_TRUE(golden) << "no golden file " << GoldenFile << "; VELMORAN_UPDATE_GOLDEN=1 writes it";
    std::ostringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(replay, expected.str());
}

// The game's global stream stands wherever the frames before the level left
// it (how long a load or a save took); on a level whose scenario has a chance
// curve it must not choose the curve, so the same seed and moves end the same.
TEST_F(LevelReplayTest, TheGlobalStreamBeforeASeededLevelChangesNoBoard) {
    const auto play = [this](std::uint32_t globalDraws, const std::filesystem::path& data) {
        Container::Destroy();
        Engine::RuntimeOptions options = Options();
        options.dataFolder = data;
        Restart(std::move(options));
        Engine::Random::Global().ScriptDraws(std::vector<std::uint32_t>(256, globalDraws));
        Start("level_004_01", 123456);
        std::string replay = "start " + Describe();
        for (int move = 1; move <= 8 && Waiting(); ++move) {
            Testing::RunningLevel()->PlayFirstPossibleMove();
            EXPECT_TRUE(runtime().RunUntilIdle(600));
            replay += "after move " + std::to_string(move) + " " + (Active() ? Describe() : "the level has ended\n");
        }
        return replay;
    };
    const std::string lowDraws = play(0u, dataDir() / "low");
    EXPECT_EQ(play(0xFFFFFFFFu, dataDir() / "high"), lowDraws);
}

}  // namespace
}  // namespace FlowTesting
