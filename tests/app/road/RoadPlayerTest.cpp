/*
 * Runs a RoadPlayer through the game's scenes frame by frame and checks the lines it prints, the
 * save it leaves and the threads that sync files. PlayRoad registers the scenes, creates the
 * player, loads scene 0 and steps frames until the road is done. The level is played by
 * WinningLevel, which offers itself through an Outlet as the auto player. The game state stays
 * alive after PlayRoad returns, so a test can still look at what it wrote before the fixture
 * destroys it.
 */
#include "app/road/RoadPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/road/HeadlessConsentScreen.h"
#include "app/road/ILevelAutoPlay.h"
#include "app/scenes/Consent.h"
#include "app/scenes/GameScenes.h"
#include "events/EventManager.h"
#include "events/records/BoardEvents.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "state/GameFileWriter.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"
#include "state/links/Outlet.h"
#include "state/purchases/LocalReceiptValidator.h"
#include "tests/state/SaveFiles.h"
#include "tests/state/StateLog.h"
#include "tests/state/SyncCount.h"
#include "tests/support/EngineTest.h"

namespace AppTesting {
namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Velmoran::State::Outlet;
using ::testing::ElementsAre;

// A level scene whose every move wins: the move is counted, four moves are
// left on the board, and the level is finished as the board would.
class WinningLevel : public Engine::Component, public Velmoran::ILevelAutoPlay {
public:
    bool IsWaitingForMove() const override { return Velmoran::State::LevelController::Instance()->IsLevelActive(); }
    bool PlayFirstPossibleMove() override {
        // The move has to be counted before the result is taken. The result is then fixed before
        // the four remaining moves are set and rewarded, and that same value is handed to
        // FinishLevel.
        Quenzal::Events::EventManager::Fire(Tovask::Events::Level_DecMovesCounter{1});
        auto& level = *Velmoran::State::LevelController::Instance();
        const auto result = level.GetCurrentLevelResult(true);
        level.SetRemainingValues({}, 4);
        level.ApplyRewardForRemaining();
        level.FinishLevel(result);
        return true;
    }

protected:
    void OnBegin() override { Outlet<Velmoran::ILevelAutoPlay>::Set(this); }
    void OnRemoved() override {
        // The outlet is cleared only while it still points here, so a level removed late does not
        // wipe the entry of a newer one.
        if (Outlet<Velmoran::ILevelAutoPlay>::Get() == this) Outlet<Velmoran::ILevelAutoPlay>::Set(nullptr);
    }
};

class RoadPlayerTest : public Testing::EngineTest {
protected:
    RoadPlayerTest() { StateTesting::EnableStateLogging(); }
    ~RoadPlayerTest() override {
        // This body runs before the EngineTest destructor, so the state goes down while the test
        // engine is still there. Clearing the outlet keeps the next test from finding a pointer to
        // this test's level.
        Container::Destroy();
        Outlet<Velmoran::ILevelAutoPlay>::Set(nullptr);
    }

    // Plays the road on scenes built with `levelScene`; the printed lines.
    std::vector<std::string> PlayRoad(Engine::SceneManager::Builder levelScene) {
        Velmoran::RegisterGameScenes({.consentScreen =
                                          [] {
                                              return &Engine::GameObject::Create("PrivacyPolicy")
                                                          ->AddComponent<Velmoran::HeadlessConsentScreen>();
                                          },
                                      .titleScreen = {},
                                      .levelScene = std::move(levelScene)});
        // The print callback is stored in the component and can outlive this call, so the lines
        // are held by a shared pointer copied into it. The caller gets a copy of what was printed
        // so far.
        auto lines = std::make_shared<std::vector<std::string>>();
        // The player is created before scene 0 is loaded, since the first expected line already
        // reports the Entry scene. The reference is read after every frame, so the object has to
        // survive the scene changes.
        auto& road = Engine::GameObject::Create("[RoadPlayer]")->AddComponent<Velmoran::RoadPlayer>();
        road.print = [lines](const std::string& line) { lines->push_back(line); };
        Engine::SceneManager::LoadScene(0);
        // At most 7200 frames, or 120 s at 60 frames a second, so a road that gets stuck ends in
        // failed checks and not in an endless loop.
        for (int frame = 0; frame < 60 * 120 && !road.IsDone(); ++frame) Frames(1);
        succeeded = road.Succeeded();
        return *lines;
    }

    bool succeeded = false;
};

TEST_F(RoadPlayerTest, TheRoadGoesFromTheEntryThroughALevelBackToTheMap) {
    const auto lines = PlayRoad([](Engine::Scene&) { Engine::GameObject::Create("Board")->AddComponent<WinningLevel>(); });

    EXPECT_TRUE(succeeded);
    // A dash marks a value with nothing to report at that step. Entering the level takes a life, 5
    // to 4; winning gives it back, adds a star and raises the balance by 34, from 1000 to 1034.
    // The last line still carries the level and its result after the return to the map.
    EXPECT_THAT(lines, ElementsAre("road step=consent scene=Entry level=- result=- lives=- stars=- balance=-",
                                   "road step=title scene=GameStarter level=- result=- lives=5 stars=0 balance=1000",
                                   "road step=map scene=map_01 level=- result=- lives=5 stars=0 balance=1000",
                                   "road step=level scene=Match level=level_001_01 result=- lives=4 stars=0 balance=1000",
                                   "road step=finish scene=Match level=level_001_01 result=won lives=5 stars=1 balance=1034",
                                   "road step=map scene=map_01 level=level_001_01 result=won lives=5 stars=1 balance=1034"));
    const pugi::xml_document save = StateTesting::ReadXml("save.xml");
    const pugi::xml_node level =
        save.child("root").child("progress").find_child_by_attribute("levels_progress", "id", "level_001_01");
    EXPECT_STREQ(level.attribute("state").value(), "COMPLETED");
    EXPECT_STREQ(level.attribute("play_attempts").value(), "1");
}

TEST_F(RoadPlayerTest, WithoutALevelSceneTheRoadStopsOnTheMapWithNothingCharged) {
    const auto lines = PlayRoad({});

    EXPECT_FALSE(succeeded);
    // This is an assertion because back() on an empty vector would be undefined.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.back(), "road failed: the level scene is not built into the game");
    const pugi::xml_document save = StateTesting::ReadXml("save.xml");
    // In pugixml a node or attribute that is not found reads as an empty string, so a missing
    // level fails the comparison with "0" and does not crash.
    EXPECT_STREQ(save.child("root").child("progress").find_child_by_attribute("levels_progress", "id", "level_001_01")
                     .attribute("play_attempts").value(),
                 "0");
}

// From the start to the first level the main thread waits for no disk: the
// store's new key, the consent and the saves are all synced on the game's
// writer, and they are on disk by the end.
TEST_F(RoadPlayerTest, NothingIsSyncedOnTheMainThreadFromTheStartToTheFirstLevel) {
    // The writer and the counter are optionals so that the test can end each by hand, in its own
    // order, before the checks.
    std::optional<Velmoran::State::GameFileWriter> files(std::in_place);
    std::optional<StateTesting::SyncCount> syncs(std::in_place);
    const auto key = Velmoran::State::LocalReceiptValidator::Open("store_receipt.key", files->Writer());
    // If the level scene is never built, -1 stays and the comparison with 0 fails.
    int beforeTheLevel = -1;
    PlayRoad([&](Engine::Scene&) {
        // The count is read before the board exists, so it covers just the way from the start to
        // the level.
        beforeTheLevel = syncs->OnTheMainThread();
        Engine::GameObject::Create("Board")->AddComponent<WinningLevel>();
    });
    // The order matters: the state goes first, while the writer it saves through still exists,
    // then the writer. The counts are read after that, so syncs made during the shutdown are
    // included.
    Container::Destroy();
    files.reset();
    const int all = syncs->All(), onTheMainThread = syncs->OnTheMainThread();
    syncs.reset();

    EXPECT_TRUE(succeeded);
    EXPECT_EQ(beforeTheLevel, 0) << "main-thread fsyncs before the first level";
    EXPECT_EQ(onTheMainThread, 0) << "main-thread fsyncs in the whole road";
    // Without this the two zero checks would also pass if nothing had been synced at all.
    EXPECT_GT(all, 0);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(Engine::Files::ReadAllText("store_receipt.key", 64).size(), 64u);
    EXPECT_EQ(nlohmann::json::parse(Engine::Files::ReadAllText("prefs.json", 4096)).value(Velmoran::Consent::STATE_PREF, 0),
              static_cast<int>(Velmoran::PolicyStateType::Accepted));
}

}  // namespace
}  // namespace AppTesting
