/*
 * Fires level events at the pop-up component and looks at the pop-ups it hangs under the board.
 * The task's goals come from a fake that the component reads when the level starts, so goals have
 * to be set before that event and later changes have no effect until the next start. Time passes
 * only through frames, which lets the tests measure a pop-up's delay and wait for it to go.
 */
#include "match/view/DailyTaskPopups.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using namespace Tovask::Events;
using Quenzal::Events::EventManager;
using Velmoran::State::Common::PositionInfo;

// Today's task, by its goals' names; a rocket goal is "ROCKET" for both rockets.
struct TaskGoals final : IDailyTaskGoals {
    std::set<std::string> names;
    // Kinds without a name of their own give an empty one, which no test puts among the goals, so
    // they count as not wanted.
    static std::string Name(PowerupKind kind) {
        switch (kind) {
            case PowerupKind::ROCKET_H:
            case PowerupKind::ROCKET_V: return "ROCKET";
            case PowerupKind::BOMB: return "BOMB";
            case PowerupKind::BAT: return "BAT";
            case PowerupKind::LAMP: return "LAMP";
            default: return "";
        }
    }
    bool GoalsIsContainPowerupKind(PowerupKind kind) override { return names.contains(Name(kind)); }
    bool GoalsIsContainPowerupsComboKind(PowerupsComboKind kind) override {
        return kind == PowerupsComboKind::BOMB_BAT && names.contains("BOMB_BAT");
    }
    bool HasCurrentGoal(const std::string& itemId) override { return names.contains(itemId); }
};

class DailyTaskPopupsTest : public EngineTest {
protected:
    // The members declared below are built before this body runs, so they can be handed to
    // Configure here. The goals are still empty then; tests fill the same object later, so it has
    // to live as long as the component uses it.
    DailyTaskPopupsTest() {
        board_ = Engine::GameObject::Create("Board").get();
        auto& popups = Engine::GameObject::Create("DailyTaskPopups")->AddComponent<DailyTaskPopups>();
        // LAMP is left out on purpose of a case below: a goal without a template must show
        // nothing.
        for (PowerupKind kind : {PowerupKind::BOMB, PowerupKind::ROCKET_H, PowerupKind::ROCKET_V, PowerupKind::BAT})
            popups.PowerupPopupTemplates.push_back({kind, "fx/powerup"});
        popups.ComboPopupTemplates.push_back({PowerupsComboKind::BOMB_BAT, "fx/combo"});
        // Two entries for "A" show which one wins; the tests expect the later, "fx/apple".
        popups.MatchPopupTemplates = {{"A", "fx/first"}, {"A", "fx/apple"}, {"B", ""}};
        popups.Configure(goals_, *board_, field_.board().GetField());
    }

    // Pop-ups on the board now, by their pictures.
    std::multiset<std::string> Shown() const {
        // A multiset, so two pop-ups with the same picture count as two. Children already marked
        // destroyed may still be listed and are skipped.
        std::multiset<std::string> shown;
        for (const auto& child : board_->Children())
            if (child->Name() == "DailyTaskPopup" && !child->IsDestroyed())
                shown.insert(child->GetComponent<Engine::SpriteRenderer>()->Sprite());
        return shown;
    }

    void StartWith(std::set<std::string> goals) {
        goals_.names = std::move(goals);
        EventManager::Fire(Level_Started{});
    }

    TaskGoals goals_;
    TestBoard field_{{.shape = {"AB", "CD"}}};
    Engine::GameObject* board_ = nullptr;
};

TEST_F(DailyTaskPopupsTest, APowerupOrComboShowsItsPopupOnlyWhenTodaysTaskHasItsKind) {
    struct Case {
        std::set<std::string> goals;
        PowerupKind kind;
        bool shown;
    };
    const Case cases[] = {
        {{"ROCKET"}, PowerupKind::ROCKET_H, true},
        {{"ROCKET"}, PowerupKind::ROCKET_V, true},
        {{"ROCKET"}, PowerupKind::BOMB, false},
        {{"LAMP"}, PowerupKind::LAMP, false},  // the level has no lamp pop-up
        {{}, PowerupKind::BAT, false},          // no active task
    };
    for (const Case& c : cases) {
        StartWith(c.goals);
        // No frame runs before the check, so a pop-up with a delay of 0 has to be there as soon as
        // the event returns.
        EventManager::Fire(Level_PowerupActivated{c.kind, PositionInfo(1, 0), 0});
        EXPECT_EQ(Shown().size(), c.shown ? 1u : 0u) << TaskGoals::Name(c.kind);
        // Also empties the board for the next case, whose count would otherwise include this
        // pop-up.
        Frames(60);
        EXPECT_TRUE(Shown().empty()) << "the pop-up goes by itself";
    }
    StartWith({"BOMB_BAT"});
    EventManager::Fire(Level_PowerupsComboActivated{PowerupsComboKind::BOMB_BAT, PositionInfo(0, 1), 0});
    EventManager::Fire(Level_PowerupsComboActivated{PowerupsComboKind::LAMP_LAMP, PositionInfo(0, 1), 0});
    EXPECT_EQ(Shown(), std::multiset<std::string>{"fx/combo"});
}

// The task is read when the level starts, not at each event.
TEST_F(DailyTaskPopupsTest, TheTasksGoalsAreTakenAtTheLevelsStart) {
    goals_.names = {"BOMB"};
    EventManager::Fire(Level_PowerupActivated{PowerupKind::BOMB, PositionInfo(0, 0), 0});
    EXPECT_TRUE(Shown().empty()) << "not started yet";
    EventManager::Fire(Level_Started{});
    // Cleared after the start: if the goals were read at each event, the next one would show
    // nothing.
    goals_.names.clear();
    EventManager::Fire(Level_PowerupActivated{PowerupKind::BOMB, PositionInfo(0, 0), 0});
    EXPECT_EQ(Shown().size(), 1u);
}

// A powerup's pop-up waits for its effect; a matched item's waits a
// random quarter of a second more, and a later entry for the item wins.
TEST_F(DailyTaskPopupsTest, AMatchedItemsPopupComesBetweenItsDelayAndAQuarterOfASecondLater) {
    struct Case {
        uint32_t draw;  // the spread's raw draw: 0 is none, all ones the whole quarter
        float earliest, latest;
    };
    // The draw is taken as a fraction of the full 32-bit range, times 0.25 s, plus the item's own
    // 0.03 s. 0x80000000 is one half, so 0.125 + 0.03 = 0.155 s.
    for (const Case& c : {Case{0, 0.03f, 0.03f}, Case{0x80000000u, 0.155f, 0.155f}, Case{0xFFFFFFFFu, 0.28f, 0.28f}}) {
        StartWith({"A", "B"});
        // Scripted just before the matches, with "A" fired first, so that this draw sets the delay
        // of "A".
        Engine::Random::Global().ScriptDraws({c.draw});
        EventManager::Fire(Level_ItemMatched{"A", PositionInfo(0, 1), 0.03f});
        EventManager::Fire(Level_ItemMatched{"B", PositionInfo(1, 1), 0.0f});  // no picture: none
        float waited = 0;
        // The limit of one second ends the loop when no pop-up comes, and the check against the
        // latest time then fails.
        while (Shown().empty() && waited < 1) {
            Frames(1, 0.005);
            waited += 0.005f;
        }
        // The margin is a little over one 0.005 s step, since a pop-up is noticed only at the end
        // of a step and the summed floats are not exact.
        EXPECT_GE(waited, c.earliest - 0.006f);
        EXPECT_LE(waited, c.latest + 0.006f);
        EXPECT_EQ(Shown(), std::multiset<std::string>{"fx/apple"});
        Frames(60);
    }
}

TEST_F(DailyTaskPopupsTest, AfterAWinNothingShowsButAfterALossTheyGoOn) {
    StartWith({"BOMB"});
    EventManager::Fire(Level_Completed{false});
    EventManager::Fire(Level_PowerupActivated{PowerupKind::BOMB, PositionInfo(0, 0), 0});
    EXPECT_EQ(Shown().size(), 1u);
    // No frame has passed since the pop-up after the loss, so it is still on the board and must
    // remain the only one.
    EventManager::Fire(Level_Completed{true});
    EventManager::Fire(Level_PowerupActivated{PowerupKind::BOMB, PositionInfo(1, 0), 0});
    EventManager::Fire(Level_ItemMatched{"A", PositionInfo(1, 1), 0});
    Frames(10);
    EXPECT_EQ(Shown().size(), 1u) << "only the one before the win";
}

}  // namespace
}  // namespace Testing
