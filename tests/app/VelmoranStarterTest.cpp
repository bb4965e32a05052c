/*
 * Tests the game's own starter base over scene changes: what the first starter creates, what
 * survives into the next scene, and how duplicates are refused. Listeners for the three start
 * events and a probe behaviour all append to one list, so their relative order can be compared.
 * The fixture registers a title scene with a game starter and a map scene with a minimal one, and
 * each test loads what it needs and steps frames. The game state outlives scenes, so the fixture
 * destroys it explicitly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameStarter.h"
#include "app/NotificationManager.h"
#include "app/StarterBehaviour.h"
#include "events/EventManager.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "presentation/helpers/MemoryManager.h"
#include "state/VelmoranGameState.h"
#include "tests/state/StateLog.h"
#include "tests/support/EngineTest.h"

namespace AppTesting {
namespace {

using Quenzal::Events::EventManager;
using Velmoran::State::ScenesController;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using ::testing::ElementsAre;

class MapProbeStarter : public Velmoran::VelmoranCommonStarter<MapProbeStarter> {
public:
    // This type is what the start events carry for the map scene; it shows up as 3 in the recorded
    // entries, against 0 for the title.
    SceneTypes GetSceneType() const override { return SceneTypes::Map; }
};

// Behaviours are built by the scene and have no link to the fixture, so they reach its list
// through this pointer. It is valid only while a fixture exists and null otherwise.
std::vector<std::string>* gJournal = nullptr;

class ProbeBehaviour : public Velmoran::StarterBehaviour {
public:
    void PostStart() override { gJournal->push_back("behaviour.PostStart"); }
};

// Records the scene events in firing order.
struct SceneEventLog {
    std::vector<std::string> entries;
    // Scene types are logged as their enum numbers, so reordering the enum would change the
    // expected strings.
    static std::string Kind(ScenesController::SceneTypes type) { return std::to_string(static_cast<int>(type)); }
    void OnStart(const Tovask::Events::OnStart& e) { entries.push_back("OnStart " + Kind(e.sceneType)); }
    void OnPostStart(const Tovask::Events::OnPostStart& e) { entries.push_back("OnPostStart " + Kind(e.sceneType)); }
    void OnPostStart2(const Tovask::Events::OnPostStart2& e) {
        entries.push_back("OnPostStart2 " + Kind(e.sceneType));
    }
};

class VelmoranStarterTest : public Testing::EngineTest {
protected:
    VelmoranStarterTest() {
        StateTesting::EnableStateLogging();
        gJournal = &events.entries;
        heard_.push_back(EventManager::Subscribe<Tovask::Events::OnStart>(&events, &SceneEventLog::OnStart));
        heard_.push_back(EventManager::Subscribe<Tovask::Events::OnPostStart>(&events, &SceneEventLog::OnPostStart));
        heard_.push_back(EventManager::Subscribe<Tovask::Events::OnPostStart2>(&events, &SceneEventLog::OnPostStart2));
        Engine::SceneManager::Register("GameStarter", 0, [](Engine::Scene&) {
            auto object = Engine::GameObject::Create("Starter");
            object->AddComponent<Velmoran::GameStarter>();
            object->AddComponent<ProbeBehaviour>();
        });
        Engine::SceneManager::Register("map_01", 1, [](Engine::Scene&) {
            Engine::GameObject::Create("Starter")->AddComponent<MapProbeStarter>();
        });
    }
    ~VelmoranStarterTest() override {
        // Subscriptions hold a pointer to the event log, so they are dropped before the state is
        // destroyed and before the log itself goes away.
        heard_.clear();
        Container::Destroy();
        gJournal = nullptr;
    }

    SceneEventLog events;

private:
    std::vector<Quenzal::Events::Subscription> heard_;
};

TEST_F(VelmoranStarterTest, TheFirstStarterBuildsTheGameStateAndTheCrossSceneHelpers) {
    Engine::SceneManager::LoadScene("GameStarter");
    Frames(1);

    ASSERT_NE(Quenzal::State::GameState::Instance(), nullptr);
    // Forces pending saves to disk, so the file checks need not wait for the game's own save
    // timing.
    Quenzal::State::GameState::Instance()->FlushSaves();
    EXPECT_TRUE(Engine::Files::Exists("save.xml"));
    EXPECT_TRUE(Engine::Files::Exists("localSave.xml"));
    EXPECT_NE(Velmoran::GameStarter::Instance(), nullptr);
    // The framework base and the typed base each keep an instance pointer; both must refer to the
    // one starter in the scene.
    EXPECT_EQ(Quenzal::CommonStarter::AbstractInstance(), Velmoran::GameStarter::Instance());
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    Engine::GameObject* memory = Engine::FindObjectByName("[MemoryManager]");
    ASSERT_NE(memory, nullptr);
    EXPECT_NE(memory->GetComponent<Quenzal::Utils::MemoryManager>(), nullptr);
    EXPECT_NE(Engine::FindObjectByName("[NotificationManager]"), nullptr);
    EXPECT_NE(Tovask::Tools::NotificationManager::Instance(), nullptr);
}

TEST_F(VelmoranStarterTest, TheSceneIsAnnouncedAndItsBehavioursStartAfterThePostStartListeners) {
    Engine::SceneManager::LoadScene("GameStarter");
    Frames(3);

    // Each event appears once although three frames have run. The behaviour shares an object with
    // the starter, yet it starts after the last listener rather than when it is created.
    EXPECT_THAT(events.entries, ElementsAre("OnStart 0", "OnPostStart 0", "OnPostStart2 0", "behaviour.PostStart"));
}

TEST_F(VelmoranStarterTest, ALaterSceneKeepsTheGameStateAndOnlyRegistersItsStarter) {
    Engine::SceneManager::LoadScene("GameStarter");
    Frames(1);
    // Both pointers are taken before the scene changes, so the later comparisons show that the
    // same objects survived and were not rebuilt.
    Quenzal::State::GameState* state = Quenzal::State::GameState::Instance();
    auto* memory = Quenzal::Utils::MemoryManager::Instance();

    Engine::SceneManager::LoadScene("map_01");
    Frames(2);

    EXPECT_EQ(Quenzal::State::GameState::Instance(), state);
    // The title's starter went away with its scene and must have cleared its instance, or callers
    // would be left with a dangling pointer.
    EXPECT_EQ(Velmoran::GameStarter::Instance(), nullptr);
    ASSERT_NE(MapProbeStarter::Instance(), nullptr);
    EXPECT_EQ(Quenzal::CommonStarter::AbstractInstance(), MapProbeStarter::Instance());
    EXPECT_EQ(Quenzal::Utils::MemoryManager::Instance(), memory);
    // A leftover registration from the title would make the new starter look like a duplicate and
    // log a refusal.
    EXPECT_FALSE(LoggedContaining("already created!"));
    EXPECT_EQ(events.entries.back(), "OnPostStart2 3");
}

TEST_F(VelmoranStarterTest, ASecondStarterOfOneTypeIsRefusedOnceByEachBaseThatHoldsOne) {
    Engine::SceneManager::Register("twin", 2, [](Engine::Scene&) {
        auto object = Engine::GameObject::Create("Starter");
        object->AddComponent<MapProbeStarter>();
        object->AddComponent<MapProbeStarter>();
    });
    Engine::SceneManager::LoadScene("twin");
    Frames(1);

    std::vector<std::string> refusals;
    // Collects the refusals in the order they were logged, which the index-based checks below rely
    // on.
    for (const auto& line : Logged())
        if (line.text.find("already created!") != std::string::npos) refusals.push_back(line.text);
    // The typed base stops the creation, so the game's base never sees it.
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_NE(refusals[0].find("CommonStarter already created!"), std::string::npos);
    // "CommonStarter(" is also the tail of "VelmoranCommonStarter(", so finding the shorter name
    // is not enough; the longer one has to be ruled out first.
    EXPECT_EQ(refusals[1].find("VelmoranCommonStarter("), std::string::npos);
    EXPECT_NE(refusals[1].find("CommonStarter("), std::string::npos);
    // Both bases must still agree on the first starter after the second was turned away.
    EXPECT_EQ(MapProbeStarter::Instance(), Quenzal::CommonStarter::AbstractInstance());
}

TEST_F(VelmoranStarterTest, ABehaviourCreatedAfterTheFirstFrameNeverStarts) {
    Engine::SceneManager::LoadScene("GameStarter");
    // By now the scene's behaviours have been started, and clearing the list removes their entry
    // and the scene events. The late behaviour would add a line if a later frame started it.
    Frames(2);
    events.entries.clear();

    Engine::GameObject::Create("Late")->AddComponent<ProbeBehaviour>();
    Frames(2);

    EXPECT_TRUE(events.entries.empty());
}

}  // namespace
}  // namespace AppTesting
