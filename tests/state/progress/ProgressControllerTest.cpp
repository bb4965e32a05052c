/*
 * Follows a player's progress: levels are unlocked, started, won, lost and repeated, and the save
 * is checked along the way. Start opens a session, and a second Start reads back what the first
 * one saved. Unlocking a zone makes its first level active, OnLevelStarted counts the attempt, and
 * OnLevelEnded completes a won level, opens the next one and brings the star and the gold. The
 * story object answers for dialogues and tasks and records the rewards asked for, while outlets
 * records what is reported.
 */
#include "state/progress/ProgressController.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "events/records/EconomyEvents.h"
#include "platform/Application.h"
#include "tests/state/MetaStateTest.h"
#include "tests/state/SaveFiles.h"
#include "tests/support/HeardEvents.h"

namespace MetaTesting {
namespace {

using StateTesting::ReadXml;
using StateTesting::SaveText;
using StateTesting::WriteFile;
using Velmoran::State::DefsController;
using Velmoran::State::LevelResultInfo;
using Velmoran::State::LevelState;
using Velmoran::State::Task::TaskState;

class ProgressControllerTest : public MetaStateTest {
protected:
    // The development flag belongs to no single test and would carry over into the next one, also
    // when a failed assertion ends the test that set it.
    ~ProgressControllerTest() override { Engine::Application::SetDevelopmentBuild(false); }

    // TryGetLevelProgress gives null for an undefined level, so levelId has to be a defined one.
    static LevelState StateOf(const std::string& levelId) { return Progress().TryGetLevelProgress(levelId)->State; }
    // The attempt stats are null here, so the controller has to tell a repeated win from its own
    // record of the level.
    static void End(const std::string& levelId, bool won) {
        const LevelResultInfo result{levelId, false, won ? 1.0f : 0.5f, nullptr};
        Progress().OnLevelEnded(result, *DefsController::Instance()->GetLevelInfoById(levelId));
    }
    static int Stars() { return Progress().GetStarsOnCurrentMap(); }
};

TEST_F(ProgressControllerTest, AFreshProfileHasEveryLevelDisabledTheFirstMapNoStarsAndTheFirstLevelActive) {
    Start();
    const auto& ids = DefsController::Instance()->AllLevelsIds();
    ASSERT_EQ(ids.size(), 10u);
    for (const std::string& id : ids) {
        EXPECT_EQ(StateOf(id), LevelState::DISABLED) << id;
        EXPECT_EQ(Progress().TryGetLevelProgress(id)->Attempts, 0) << id;
    }
    EXPECT_EQ(Progress().PlayerProgress().CurrentMapId, "map_01");
    EXPECT_EQ(Stars(), 0);
    // The first level is named as the active one although its state is still DISABLED; the state
    // changes when its zone is unlocked.
    EXPECT_EQ(Progress().GetActiveLevelId(), "level_001_01");
    EXPECT_FALSE(Progress().AllLevelsCompleted());

    // Start alone has written the save, with an entry for each of the ten levels though none was
    // played.
    const pugi::xml_document save = ReadXml("save.xml");
    pugi::xml_node saved = save.child("root").child("progress");
    EXPECT_EQ(std::distance(saved.children("levels_progress").begin(), saved.children("levels_progress").end()), 10);
    pugi::xml_node first = saved.child("levels_progress");
    EXPECT_STREQ(first.attribute("id").value(), "level_001_01");
    EXPECT_STREQ(first.attribute("state").value(), "DISABLED");
    EXPECT_STREQ(first.attribute("play_attempts").value(), "0");
    pugi::xml_node player = saved.child("player_progress");
    EXPECT_STREQ(player.attribute("current_map_id").value(), "map_01");
    ASSERT_TRUE(player.attribute("infinity_mode_level_id"));  // written even when empty
    EXPECT_STREQ(player.child("crystals").attribute("id").value(), "map_01");
    EXPECT_STREQ(player.child("crystals").attribute("value").value(), "0");
}

TEST_F(ProgressControllerTest, AFirstWinCompletesTheLevelUnlocksOnlyTheNextAddsTheStarAndPaysTheReward) {
    Start();
    Map().UnlockZone("zone_01");  // the zone's unlock also unlocks the first level
    EXPECT_EQ(StateOf("level_001_01"), LevelState::ACTIVE);
    EXPECT_EQ(StateOf("level_002_01"), LevelState::DISABLED);
    Testing::HeardEvents<Tovask::Events::StarsChanged> stars;

    Progress().OnLevelStarted("level_001_01");
    End("level_001_01", true);

    EXPECT_EQ(StateOf("level_001_01"), LevelState::COMPLETED);
    EXPECT_EQ(StateOf("level_002_01"), LevelState::ACTIVE);
    EXPECT_EQ(StateOf("level_003_01"), LevelState::DISABLED);
    EXPECT_EQ(Progress().TryGetLevelProgress("level_001_01")->Attempts, 1);
    EXPECT_EQ(Stars(), 1);
    ASSERT_EQ(stars.records.size(), 1u);
    EXPECT_EQ(stars.records[0].StarsCount, 1);
    EXPECT_EQ(story->receivedStars, 1);
    // The false marks a first win; a repeated one asks with true.
    EXPECT_EQ(story->rewardsAsked, (std::vector<std::pair<bool, int>>{{false, 0}}));
    EXPECT_EQ(outlets.goldFlows, (std::vector<std::pair<int, std::string>>{{30, "win"}}));
    EXPECT_EQ(outlets.goldFlowBalances, std::vector<int>{1030}) << "reported after the credit";
    EXPECT_EQ(outlets.wonLevels, std::vector<std::string>{"level_001_01"}) << "the won level, not the next";
    // The win pays 30 on top of the starting 1000.
    EXPECT_EQ(Balance().GetHardCurrency(), 1030);
    EXPECT_EQ(Progress().GetActiveLevelId(), "level_002_01");

    Start();  // all of it was saved
    EXPECT_EQ(StateOf("level_002_01"), LevelState::ACTIVE);
    EXPECT_EQ(Stars(), 1);
}

TEST_F(ProgressControllerTest, AnUnreadableEntryIsDroppedAndAFirstWinIsPaidOnceAcrossSessions) {
    Start();
    Map().UnlockZone("zone_01");
    // A garbled save: one entry without its id, one with an unknown state.
    pugi::xml_document save = ReadXml("save.xml");
    pugi::xml_node progress = save.child("root").child("progress");
    // The entry without an id goes first, so the test also shows that the entries after a dropped
    // one are still read.
    progress.prepend_child("levels_progress").append_attribute("state") = "ACTIVE";
    progress.find_child_by_attribute("levels_progress", "id", "level_003_01").attribute("state") = "LOST";
    std::ostringstream text;
    save.save(text);
    WriteFile("save.xml", text.str());

    Start();
    EXPECT_EQ(ErrorsLogged("Entry <levels_progress id=\"\"> dropped"), 1u);
    EXPECT_EQ(ErrorsLogged("state=\"LOST\""), 1u);
    EXPECT_EQ(StateOf("level_001_01"), LevelState::ACTIVE);
    EXPECT_EQ(StateOf("level_003_01"), LevelState::DISABLED);
    Progress().OnLevelStarted("level_001_01");
    End("level_001_01", true);
    EXPECT_EQ(Balance().GetHardCurrency(), 1030);

    // Two more sessions win the same level again. Its COMPLETED state comes back from the save,
    // which keeps the first-win reward from being asked for again. The story object outlives the
    // restarts, so one win before this loop and two inside it make three requests.
    for (int session = 0; session < 2; ++session) {
        Start();
        EXPECT_EQ(StateOf("level_001_01"), LevelState::COMPLETED) << session;
        Progress().OnLevelStarted("level_001_01");
        End("level_001_01", true);
    }
    // The first-win reward is asked once; every later win is a repeat.
    ASSERT_EQ(story->rewardsAsked.size(), 3u);
    EXPECT_EQ(story->rewardsAsked.front(), (std::pair<bool, int>{false, 0}));
    for (std::size_t i = 1; i < story->rewardsAsked.size(); ++i) EXPECT_TRUE(story->rewardsAsked[i].first) << i;
}

TEST_F(ProgressControllerTest, AWinNearTheTopOfTheRangeHoldsGoldStarsAndAttemptsThere) {
    Start();
    Map().UnlockZone("zone_01");
    // Brings the balance to 10 below INT_MAX, so the first-win reward of 30 would pass the top by
    // 20.
    Balance().AddBalance(Velmoran::State::Common::PriceInfo(0, 2147483637 - Balance().GetHardCurrency()));
    ASSERT_EQ(Balance().GetHardCurrency(), 2147483637);
    Progress().SetStars(INT_MAX);
    // CheatChangeAttempts changes nothing outside a development build; the flag goes off again so
    // that the start and the win run as in a normal one.
    Engine::Application::SetDevelopmentBuild(true);
    Progress().CheatChangeAttempts("level_001_01", INT_MAX);
    Engine::Application::SetDevelopmentBuild(false);

    Progress().OnLevelStarted("level_001_01");
    End("level_001_01", true);

    // Gold, stars and attempts all stop at the top. Without a limit, adding 30, 1 and 1 would
    // overflow a signed int, which is undefined behaviour.
    EXPECT_EQ(Balance().GetHardCurrency(), INT_MAX);
    EXPECT_EQ(Stars(), INT_MAX);
    EXPECT_EQ(Progress().TryGetLevelProgress("level_001_01")->Attempts, INT_MAX);
    Balance().SubBalance(Velmoran::State::Common::PriceInfo(0, INT_MAX));
    // The balance is already at 0 here, and taking 5 more leaves it there instead of going
    // negative.
    Balance().SubBalance(Velmoran::State::Common::PriceInfo(0, 5));
    EXPECT_EQ(Balance().GetHardCurrency(), 0);
    Start();
    EXPECT_EQ(Stars(), INT_MAX);
}

TEST_F(ProgressControllerTest, ARepeatedWinMovesTheRepeatModeOnAndPaysTheRepeatRewardOnly) {
    Start();
    Map().UnlockZone("zone_01");
    End("level_001_01", true);
    // The second win finds the level COMPLETED, so it adds no star and opens no further level.
    End("level_001_01", true);

    EXPECT_EQ(Stars(), 1);
    EXPECT_EQ(story->receivedStars, 1);
    EXPECT_EQ(story->rewardsAsked.back(), (std::pair<bool, int>{true, 0}));
    EXPECT_EQ(StateOf("level_002_01"), LevelState::ACTIVE);
    const auto& queue = Map().Structure().GetRepeatableLevelIds();
    // The next repeatable level is dereferenced below, so an empty queue has to end the test here.
    // The repeat mode then stands on the level that follows the one just won.
    ASSERT_FALSE(queue.empty());
    EXPECT_EQ(Progress().PlayerProgress().CurrentLevelIdInInfinityMode,
              *Map().Structure().GetNextRepeatableLevelid("level_001_01"));
    EXPECT_EQ(Progress().GetActiveRepeatableLevelId(), Progress().PlayerProgress().CurrentLevelIdInInfinityMode);
}

TEST_F(ProgressControllerTest, ALossChangesNothingButTheAttemptCountedAtTheStart) {
    Start();
    Map().UnlockZone("zone_01");
    Progress().OnLevelStarted("level_001_01");
    End("level_001_01", false);
    EXPECT_EQ(StateOf("level_001_01"), LevelState::ACTIVE);
    EXPECT_EQ(Progress().TryGetLevelProgress("level_001_01")->Attempts, 1);
    EXPECT_EQ(Stars(), 0);
    EXPECT_TRUE(story->rewardsAsked.empty());
    EXPECT_EQ(Balance().GetHardCurrency(), 1000);
}

TEST_F(ProgressControllerTest, WithAllTaskStarsCollectedAFirstWinStillCompletesAndPaysButAddsNoStar) {
    Start();
    Map().UnlockZone("zone_01");
    // This holds back the star alone: the level's state and the 30 gold go on as in any first win.
    story->allStarsCollected = true;
    End("level_001_01", true);
    EXPECT_EQ(StateOf("level_001_01"), LevelState::COMPLETED);
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Balance().GetHardCurrency(), 1030);
}

TEST_F(ProgressControllerTest, UnknownLevelsAreAnErrorAtTheEndAndALoggedMissAtTheStart) {
    Start();
    // The result names an unknown level but is passed with the info of a real one, so it is the id
    // in the result that leads to the throw.
    const LevelResultInfo result{"nowhere", false, 1.0f, nullptr};
    EXPECT_THROW(Progress().OnLevelEnded(result, *DefsController::Instance()->GetLevelInfoById("level_001_01")),
                 std::runtime_error);
    Progress().OnLevelStarted("nowhere");
    EXPECT_TRUE(LoggedContaining("LevelProgress with id='nowhere' not found!"));
}

TEST_F(ProgressControllerTest, OldSavesReadLegacyStatesAndAMissingCurrentMapDropsTheStarsAndRepeatLevel) {
    // GOLD is read as COMPLETED and keeps its 4 attempts. The player's entry has no
    // current_map_id, so the map falls back to map_01, yet the 7 crystals are not taken over
    // although they are stored under that very id.
    WriteFile("save.xml", SaveText(R"(<progress>
        <levels_progress id="level_001_01" state="GOLD" play_attempts="4"/>
        <levels_progress id="retired_level" state="ACTIVE" play_attempts="1"/>
        <player_progress infinity_mode_level_id="level_001_01"><crystals id="map_01" value="7"/></player_progress>
      </progress>)"));
    Start();
    EXPECT_EQ(StateOf("level_001_01"), LevelState::COMPLETED);
    EXPECT_EQ(Progress().TryGetLevelProgress("level_001_01")->Attempts, 4);
    // No longer defined: dropped, logged, and no longer carried from save to save.
    EXPECT_EQ(Progress().TryGetLevelProgress("retired_level"), nullptr);
    EXPECT_EQ(ErrorsLogged("Entry <levels_progress id=\"retired_level\"> dropped: not in the definitions"), 1u);
    EXPECT_EQ(Progress().PlayerProgress().CurrentMapId, "map_01");
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Progress().PlayerProgress().CurrentLevelIdInInfinityMode, "");
}

TEST_F(ProgressControllerTest, ASaveOlderThanTheProgressFormatIsNotRead) {
    // The entry itself is well formed; the state_version is what keeps it from being read.
    WriteFile("save.xml", R"(<root client="2000001" version="1" state_version="2999999"><progress>
        <levels_progress id="level_001_01" state="COMPLETED" play_attempts="4"/></progress></root>)");
    Start();
    EXPECT_EQ(StateOf("level_001_01"), LevelState::DISABLED);
}

TEST_F(ProgressControllerTest, ARepeatedWinWithoutARepeatQueueLeavesNoRepeatLevel) {
    UseDefs(R"(<levels><level id="a" repeatable="false"/><level id="b"/></levels>
               <maps><map id="m"><zones><zone id="z"/></zones></map></maps>)");
    Start();
    Map().UnlockZone("z");
    // With no repeatable level defined, the queue is empty, which the rest of the test depends on.
    ASSERT_TRUE(Map().Structure().GetRepeatableLevelIds().empty());
    End("a", true);
    End("b", true);
    EXPECT_TRUE(Progress().AllLevelsCompleted());
    // With nothing left to open, the last level stays the active one.
    EXPECT_EQ(Progress().GetActiveLevelId(), "b");
    EXPECT_EQ(Progress().GetActiveRepeatableLevelId(), "");

    // The search for the next repeatable level finds none, and the win still goes through with the
    // repeat level left unset.
    End("b", true);  // repeated
    EXPECT_EQ(Progress().PlayerProgress().CurrentLevelIdInInfinityMode, "");
}

TEST_F(ProgressControllerTest, UnlockRulesReadTheLiveStateOfLevelsQuestsZonesDialoguesAndTasks) {
    Start();
    Velmoran::State::AccesibilityConditionInfo rule;
    pugi::xml_document document;
    // The task condition is the one without the NECESSITY mark, yet it still has to hold: with the
    // other four met, the rule is done once the task is COMPLETED.
    document.load_string(R"(<rule>
        <level_condition id="level_001_01" state="DISABLED" type="NECESSITY"/>
        <zone_condition id="zone_01" state="READY_TO_UNLOCK" type="NECESSITY"/>
        <quest_condition id="dragons_wall_zone_01" state="DISABLED" type="NECESSITY"/>
        <dialogue_condition id="intro" state="SHOWN" type="NECESSITY"/>
        <task_condition id="unlock_zone_01" state="COMPLETED"/>
      </rule>)");
    rule.Load(document.child("rule"));
    EXPECT_FALSE(Progress().IsDone(rule));
    story->dialogues["intro"] = Velmoran::State::DialogueState::SHOWN;
    EXPECT_FALSE(Progress().IsDone(rule));
    story->tasks["unlock_zone_01"] = TaskState::COMPLETED;
    EXPECT_TRUE(Progress().IsDone(rule));
    // The unlock moves the zone on from READY_TO_UNLOCK and makes the first level ACTIVE, so
    // conditions that held a moment ago now fail. The rule is worked out anew at each call and
    // keeps no earlier result.
    Map().UnlockZone("zone_01");
    EXPECT_FALSE(Progress().IsDone(rule));
    EXPECT_TRUE(Progress().IsDoneOrEmpty(Velmoran::State::AccesibilityConditionInfo{}));
}

TEST_F(ProgressControllerTest, DevelopmentOperationsWorkOnlyInADevelopmentBuild) {
    // CompleteAllLevels also sends the game to map_01, so that scene is registered first.
    RegisterScenes({"map_01"});
    Start();
    Progress().CompleteAllLevels();
    EXPECT_EQ(StateOf("level_001_01"), LevelState::DISABLED);
    EXPECT_TRUE(LoggedContaining("ProgressController. CompleteAllLevels is a development operation"));
    Progress().CheatChangeAttempts("level_001_01", 3);
    EXPECT_EQ(Progress().TryGetLevelProgress("level_001_01")->Attempts, 0);

    Engine::Application::SetDevelopmentBuild(true);
    Progress().CompleteAllLevels();
    for (const std::string& id : DefsController::Instance()->AllLevelsIds())
        EXPECT_EQ(StateOf(id), LevelState::COMPLETED) << id;
    // Ten levels give one star each, and completing a level this way counts an attempt as well.
    EXPECT_EQ(Stars(), 10);
    EXPECT_EQ(Progress().TryGetLevelProgress("level_001_01")->Attempts, 1);
    EXPECT_EQ(Loading().TargetScene(), "map_01");

    Progress().ResetProgress();
    EXPECT_EQ(StateOf("level_001_01"), LevelState::DISABLED);
    EXPECT_EQ(Stars(), 0);
}

}  // namespace
}  // namespace MetaTesting
