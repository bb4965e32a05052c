/*
 * Checks how the whole container is put together: which controllers a first start registers and in
 * what order, what the two save files then hold, and how a controller is reached through its type.
 * Each test creates the container itself and the fixture destroys it afterwards, because the
 * instances are reached through static accessors and would otherwise carry over into the next
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/state/StateLog.h"
#include "state/StateController.h"
#include "state/locale/LocaleController.h"
#include "state/ScenesController.h"
#include "state/VelmoranGameState.h"
#include "tests/state/SaveFiles.h"
#include "tests/support/EngineTest.h"

namespace StateTesting {
namespace {

using Quenzal::State::GameState;
using Quenzal::State::StateController;
using Velmoran::State::VelmoranGameState;
using Container = Quenzal::State::GameStateOf<VelmoranGameState>;

// The save keys in registration order. The comparisons below are ordered, for the controllers in
// memory and for the child elements of both files, so a controller that is added, removed or moved
// needs the same change at the same position here.
const std::vector<std::string> kRegistry = {
    "locale", "lives", "pause", "settings", "time", "balance", "defs", "prefabs", "level", "progress",
    "boosters", "map", "scenes", "tutorial", "purchases", "rewards", "ads", "dialogues", "loader", "rate_us",
    "fortune_wheel", "witch_cinema", "daily_rewards", "chests", "pets", "win_streak", "piggy_bank",
    "welcome_back", "tasks", "offers", "daily_offers", "daily_tasks", "moves_controller", "episodes",
    "social_facebook_controller", "download_controller", "unlimited_lives_controller", "tripple_offer_controller",
    "quest_customization_controller"};

class VelmoranGameStateTest : public Testing::EngineTest {
protected:
    VelmoranGameStateTest() { EnableStateLogging(); }
    ~VelmoranGameStateTest() override { Container::Destroy(); }
};

TEST_F(VelmoranGameStateTest, TheFirstRunRegistersAll39ControllersAndWritesBothFiles) {
    Container::TryCreate();
    GameState* state = GameState::Instance();
    ASSERT_NE(state, nullptr);
    // The accessor of the base class and the typed one of the container must lead to the same
    // object.
    EXPECT_EQ(state, Container::InstanceT());

    std::vector<std::string> keys;
    for (const auto& [key, controller] : state->Controllers()) keys.push_back(key);
    EXPECT_EQ(keys, kRegistry);
    EXPECT_TRUE(state->IsFirstSession());
    for (const char* name : {"save.xml", "localSave.xml"}) {
        // The test makes no Save call before this read, so creating the container is what writes
        // both files.
        pugi::xml_document document = ReadXml(name);
        pugi::xml_node root = document.child("root");
        EXPECT_EQ(ChildNames(root), kRegistry) << name;
        EXPECT_EQ(root.attribute("client").as_int(), 2000001) << name;
        EXPECT_EQ(root.attribute("state_version").as_int(), 3140000) << name;
    }
    // No controller writes into the local document.
    for (pugi::xml_node child : ReadXml("localSave.xml").child("root").children())
        EXPECT_TRUE(!child.first_child() && !child.first_attribute()) << child.name();
}

TEST_F(VelmoranGameStateTest, ControllersAreReachedByTypeAndNamedAfterIt) {
    Container::TryCreate();
    Container::TryCreate();  // the second call finds the container

    auto* scenes = StateController<Velmoran::State::ScenesController>::Instance();
    ASSERT_NE(scenes, nullptr);
    EXPECT_EQ(scenes->debugName(), "ScenesController");
    // A controller knows the state that holds it, and that must be the current instance.
    EXPECT_EQ(&scenes->Owner(), GameState::Instance());
    auto* locale = StateController<Quenzal::State::LocaleController>::Instance();
    ASSERT_NE(locale, nullptr);
    EXPECT_EQ(locale->debugName(), "LocaleController");
}

TEST_F(VelmoranGameStateTest, ARebuildReplacesEveryTypedInstance) {
    Container::TryCreate();
    auto* before = StateController<Velmoran::State::ScenesController>::Instance();

    // Fetch controllers again after a Reload: the typed accessor then hands out another object,
    // and the old pointer is used below only as an address to compare.
    GameState::Instance()->Reload(false);

    auto* after = StateController<Velmoran::State::ScenesController>::Instance();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(GameState::Instance()->Controllers().size(), kRegistry.size());
}

}  // namespace
}  // namespace StateTesting
