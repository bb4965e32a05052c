/*
 * Runs a map root's start-up chain with no map scene loaded, on a game state built from a few
 * inline definitions. Most tests fill the chain's slots with fakes that write their step number to
 * a shared list, where the map's ready event adds -1, so one list shows both the order of steps
 * and the end of each run. The last test leaves the real steps in place and swaps only the
 * dialogue panel. Nothing moves until UpdateState asks for a run and Frames turns the engine.
 */
#include "events/Subscription.h"
#include "map/MapStartupChain.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "map/DialogueHolder.h"
#include "map/MapHolder.h"
#include "platform/Application.h"
#include "platform/Asset.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "state/GameStateOf.h"
#include "state/VelmoranGameState.h"
#include "state/dialogues/DialoguesContoller.h"
#include "state/progress/ProgressController.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Quenzal::Events::EventManager;
using Velmoran::Game::Map::DialogueHolder;
using Velmoran::Game::Map::MapHolder;
using Velmoran::Game::Map::MapStartupChain;

// One map whose dialogue list holds, in order, an id no dialogue has, a
// custom dialogue, and two story dialogues; all three are due once the
// map's level is won.
const char* const kDefs = R"(<root>
  <levels><level id="level_001_01"/></levels>
  <maps><map id="map_01"><zones><zone id="zone_01"><level id="level_001_01"/></zone></zones>
    <dialogue id="no_such_dialogue"/><dialogue id="custom_one"/><dialogue id="first"/><dialogue id="second"/>
  </map></maps>
  <dialogues>
    <dialogue id="custom_one" custom="true"><condition><level_condition id="level_001_01" state="COMPLETED"/></condition>
      <phrases><phrase character="WITCH" text_node="d/1"/></phrases></dialogue>
    <dialogue id="first"><condition><level_condition id="level_001_01" state="COMPLETED"/></condition>
      <phrases><phrase character="WITCH" text_node="d/2"/></phrases></dialogue>
    <dialogue id="second"><condition><level_condition id="level_001_01" state="COMPLETED"/></condition>
      <phrases><phrase character="WITCH" text_node="d/3"/></phrases></dialogue>
  </dialogues>
</root>)";

// Opens a dialogue for three frames, then marks it shown.
class FakeDialogues : public DialogueHolder {
public:
    std::vector<std::string> opened;
    Engine::Routine OpenDialogue(const Velmoran::State::DialogueInfo& dialogue, bool custom,
                                 std::function<void()>) override {
        // A call whose flag differs from the dialogue's own ends here, leaving the dialogue
        // neither opened nor marked shown.
        if (custom != dialogue.Custom) co_return;
        opened.push_back(dialogue.Id);
        // The wait keeps the chain's check suspended, as a panel on screen would, so a second
        // dialogue opened too early would show in the list.
        for (int i = 0; i < 3; ++i) co_await Engine::NextFrame{};
        // Without this mark the dialogue would still be due, and the next check could choose it
        // again.
        Velmoran::State::DialoguesContoller::Instance()->DialogueShown(dialogue.Id);
    }
    bool TryStartDialogue(const Velmoran::State::DialogueInfo&, bool, std::function<void()>) override { return false; }
};

// The map root alone on the game state of those definitions.
class MapStartupChainTest : public EngineTest {
protected:
    MapStartupChainTest() {
        Engine::Application::SetDevelopmentBuild(true);  // levels are won through the development operation
        Quenzal::Utils::Log::ResetState();
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Map});
        // Registered before the game state is created, so that the state finds these definitions.
        Engine::Resources::RegisterAsset("Configs/Defs", std::make_shared<Engine::TextAsset>(kDefs));
        Container::TryCreate();
        map = &Engine::GameObject::Create("[MapHolder]")->AddComponent<MapHolder>();
        subscriptions_.push_back(
            EventManager::Subscribe<Tovask::Events::OnMapInited>(this, &MapStartupChainTest::OnMapInited));
    }
    ~MapStartupChainTest() override {
        // Dropped first, so no event fired during the teardown reaches a fixture that is going
        // away.
        subscriptions_.clear();
        Container::Destroy();
        Engine::Resources::UnregisterAsset("Configs/Defs");
        Engine::Application::SetDevelopmentBuild(false);
    }
    void OnMapInited(const Tovask::Events::OnMapInited&) {
        // No step has this number, so it can't be mistaken for one in the list.
        ran.push_back(-1);
        ++inited;
    }
    // Every slot a fake that notes its step and waits a frame.
    void FakeEveryStep() {
        for (int step = 0; step < MapStartupChain::Count; ++step)
            map->StartupChain().SetStep(static_cast<MapStartupChain::Step>(step), [this, step]() -> Engine::Routine {
                // Noted before the wait, so the list holds the order in which steps start. The
                // captures live in the stored lambda, not in the coroutine, and are not touched
                // after the wait.
                ran.push_back(step);
                co_await Engine::NextFrame{};
            });
    }

    MapHolder* map = nullptr;
    std::vector<int> ran;
    int inited = 0;

private:
    std::vector<Quenzal::Events::Subscription> subscriptions_;
};

TEST_F(MapStartupChainTest, TheTwentyThreeStepsRunInOrderAndTheMapIsReadyOnlyAfterTheLast) {
    FakeEveryStep();
    map->UpdateState();
    EXPECT_FALSE(map->IsReady());
    Frames(30);
    std::vector<int> expected;
    // The literal 23, rather than Count, makes this test fail when a step is added or removed.
    for (int step = 0; step < 23; ++step) expected.push_back(step);
    expected.push_back(-1);
    EXPECT_EQ(ran, expected);
    EXPECT_TRUE(map->IsReady());
    EXPECT_EQ(inited, 1);
}

TEST_F(MapStartupChainTest, RunsNeverOverlapAndOneAskedForMeanwhileRunsOnceAfter) {
    FakeEveryStep();
    map->UpdateState();
    // With one frame of waiting per step, five frames leave the first run far from its end.
    Frames(5);
    map->Setup();  // as an after-dialogue action while the run waits
    map->UpdateState();
    EXPECT_TRUE(map->IsChainRunning());
    Frames(60);
    EXPECT_EQ(inited, 2);
    // Two requests came in but one run follows: 2 runs x (23 steps + one -1) = 48 entries, the
    // first run filling 0 to 23.
    ASSERT_EQ(ran.size(), 48u);
    EXPECT_EQ(ran[23], -1);
    EXPECT_EQ(ran[24], 0) << "the second run starts after the first has ended";
    EXPECT_FALSE(map->IsChainRunning());
}

TEST_F(MapStartupChainTest, AStepThatFailsIsLoggedAndTheRunStillEndsReady) {
    FakeEveryStep();
    // Replaces one fake, so step 14 leaves no number in the list. It throws after a frame, when
    // the engine resumes it, not while the chain is calling it.
    map->StartupChain().SetStep(MapStartupChain::DailyTasks, []() -> Engine::Routine {
        co_await Engine::NextFrame{};
        throw std::runtime_error("the window is gone");
    });
    map->UpdateState();
    Frames(30);
    EXPECT_TRUE(map->IsReady());
    EXPECT_EQ(ErrorsLogged("map start-up step 14 failed: the window is gone"), 1u);
    EXPECT_EQ(ran.back(), -1);
}

// An unknown id and a due custom dialogue used to stop the run or to be
// chosen by every check; they are passed over and the story dialogues open,
// one per check.
TEST_F(MapStartupChainTest, TheChecksPassOverUnknownAndCustomDialoguesAndOpenOneDueDialogueEach) {
    auto& dialogues = Engine::GameObject::Create("Dialogues")->AddComponent<FakeDialogues>();
    map->dialogueHolder = &dialogues;
    // Wins level_001_01, the condition all three dialogues share.
    Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
    map->UpdateState();
    Frames(30);
    EXPECT_EQ(dialogues.opened, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(map->IsReady());
    // At least one, because more than one check may meet the unknown id.
    EXPECT_GE(ErrorsLogged("dialogue id: no_such_dialogue not fount on map: map_01"), 1u);
    map->UpdateState();
    Frames(30);
    EXPECT_EQ(dialogues.opened.size(), 2u) << "shown dialogues do not open again";
}

}  // namespace
}  // namespace Testing
