/*
 * Assembles level scenes from the shipped definitions and fills their boards without running a
 * match. The fixture creates the game state that holds the definitions and supplies the host, the
 * impact step and the random stream that a scene needs. One test adds faulty blockers to a copy of
 * a level, the other builds each level as it is; both judge the result by the board and by the
 * errors logged.
 */
#include <gtest/gtest.h>

#include "core/logging/Log.h"
#include "match/model/StartupFill.h"
#include "match/level/LevelScene.h"
#include "platform/GameObject.h"
#include "state/DefsController.h"
#include "state/VelmoranGameState.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

struct Host : Engine::Component {};

// An impact step that clears nothing: the assembly only needs the host.
class QuietImpacts final : public ILevelImpacts {
public:
    explicit QuietImpacts(Engine::Component& host) : host_(&host) {}
    // The co_return makes this a coroutine that finishes as soon as it runs. With an empty body it
    // would be an ordinary function that returns no Routine.
    Engine::Routine HandleImpactedCells(std::vector<PositionInfo>, bool, float) override { co_return; }
    void PlaceMatchedItem(ItemHandle, PositionInfo, float) override {}
    bool LevelWon() const override { return false; }
    Engine::Component& Host() override { return *host_; }

private:
    Engine::Component* host_;
};

class LevelSceneTest : public EngineTest {
protected:
    // The members below are initialised before this body runs, so they cannot rely on the game
    // state. The log is reset first, since the tests compare exact error counts.
    LevelSceneTest() {
        Quenzal::Utils::Log::ResetState();
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Match});
        Container::TryCreate();
    }
    ~LevelSceneTest() override { Container::Destroy(); }

    const Velmoran::State::DefsController& defs() const { return *Velmoran::State::DefsController::Instance(); }

    // Declared before impacts, which keeps a pointer to it; members are initialised in the order
    // of declaration.
    Host& host = Engine::GameObject::Create("Level")->AddComponent<Host>();
    QuietImpacts impacts{host};
    Engine::RandomStream random{3};
};

TEST_F(LevelSceneTest, ItemBlockersWithoutADefinitionAreRefusedAndTheLevelStartsWithoutThem) {
    // A copy, so that the additions below do not reach the shared definitions.
    Velmoran::State::LevelInfo level = *defs().GetLevelInfoById("level_001_01");
    // The unknown id goes in twice, here on a start item and below in the spawn settings, which
    // gives the two errors expected. The bubble is the control: a known blocker in the same list
    // must survive.
    level.StartItems.front().ItemAnomalies.push_back({{0, 0}, "item_unknown"});
    level.StartItems.front().ItemAnomalies.push_back({{1, 0}, "item_bubble"});
    Velmoran::State::ItemAnomalySpawnInfo spawn;
    spawn.Id = "item_unknown";
    spawn.Probability = 1.0f;
    level.Settings.ItemAnomalies.push_back(spawn);

    LevelScene scene({level, random, impacts}, defs().Common(), *defs().GetLevelFieldInfoById(level.FieldId), nullptr);
    InstantStartupFill(scene.GetBoard(), scene.Ids());

    EXPECT_EQ(ErrorsLogged("Item blocker 'item_unknown' has no definition; the level starts without it"), 2u);
    const Board& board = scene.GetBoard();
    const FieldItem* refused = board.TryGetItemAt({0, 0});
    const FieldItem* kept = board.TryGetItemAt({1, 0});
    // Only the blocker is refused; the item that was to carry it is still placed.
    ASSERT_NE(refused, nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(refused->Blocker.has_value());
    ASSERT_TRUE(kept->Blocker.has_value());
    EXPECT_EQ(board.Kinds().Name(kept->Blocker->Id), "item_bubble");
}

TEST_F(LevelSceneTest, EveryShippedLevelBuildsItsBoardAndFillsIt) {
    for (const Velmoran::State::LevelInfo& level : defs().Defs().Levels) {
        SCOPED_TRACE(level.Name);
        LevelScene scene({level, random, impacts}, defs().Common(), *defs().GetLevelFieldInfoById(level.FieldId),
                         nullptr);
        InstantStartupFill(scene.GetBoard(), scene.Ids());
        EXPECT_GT(scene.GetBoard().Items().AliveCount(), 0u);
    }
    // Checked once after the loop, so the count covers all levels together and a failure here does
    // not name the level.
    EXPECT_EQ(ErrorsLogged(), 0u);
}

}  // namespace
}  // namespace Testing
