/*
 * Checks how saved story progress is repaired when a state, number, flag or id in it is bad. The
 * tables go to CheckTable, whose first row must be a good save: it becomes the baseline, and later
 * rows may differ from it only in the attribute under test and in what that element nests. Where a
 * controller saves nested elements, an XPath names the one to read. One long test works without
 * tables, because it follows entries with unknown ids through a start, a save and a second start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/state/SavedValuesTest.h"

// The story's saved values (levels, stars, map, tasks, dialogues, pets and
// tutorials) read through the saved-value rule.
namespace StoryTesting {
namespace {

// A known amount of gold goes into the saves here, so a repair that granted some would show when
// the balance is compared.
const std::string kOthers = BalanceWith("100");

TEST_F(SavedValuesTest, Levels) {
    // `attempts` is the whole attribute, so a case can leave it out.
    auto levels = [](const std::string& state, const std::string& attempts = R"(play_attempts="1")") {
        // The second level is active behind the first, which gives the rest of the progress
        // something to lose if a repair of the first level spread.
        return R"(<progress><levels_progress id="level_001_01" state=")" + state + "\" " + attempts +
               R"(/><levels_progress id="level_002_01" state="ACTIVE" play_attempts="0"/>)"
               R"(<player_progress current_map_id="map_01"><crystals id="map_01" value="1"/></player_progress>)"
               R"(</progress>)";
    };
    // "GOLD" is an accepted older spelling and becomes COMPLETED without an error. Other text
    // falls to DISABLED: names are matched by case, and "2" is not taken as the position of a
    // state. The path selects the first of the two levels, the one the rows change.
    CheckTable("progress", kOthers,
               {
                   {"kept", levels("COMPLETED"), "state", "COMPLETED", 0},
                   {"a medal of old saves", levels("GOLD"), "state", "COMPLETED", 0},
                   {"unknown name", levels("LOST"), "state", "DISABLED", 1},
                   {"a name in lower case", levels("completed"), "state", "DISABLED", 1},
                   {"a number", levels("2"), "state", "DISABLED", 1},
               },
               "levels_progress");
    // A table of its own is needed because a baseline allows only one attribute to vary. A missing
    // count is normal and reads as 0 silently, while "4e9" also gives 0 but costs an error.
    CheckTable("progress", kOthers,
               {
                   {"kept", levels("COMPLETED", R"(play_attempts="4")"), "play_attempts", "4", 0},
                   {"missing", levels("COMPLETED", ""), "play_attempts", "0", 0},
                   {"negative", levels("COMPLETED", R"(play_attempts="-4")"), "play_attempts", "0", 1},
                   {"exponent", levels("COMPLETED", R"(play_attempts="4e9")"), "play_attempts", "0", 1},
                   {"INT_MAX", levels("COMPLETED", R"(play_attempts="2147483647")"), "play_attempts", "2147483647", 0},
                   {"past int", levels("COMPLETED", R"(play_attempts="2147483648")"), "play_attempts", "2147483647", 1},
               },
               "levels_progress");
}

// The star count and the current map are tested in separate tables, since they sit on different
// elements.
TEST_F(SavedValuesTest, PlayerProgress) {
    auto stars = [](const std::string& value) {
        return R"(<progress><levels_progress id="level_001_01" state="COMPLETED" play_attempts="1"/>)"
               R"(<levels_progress id="level_002_01" state="ACTIVE" play_attempts="0"/>)"
               R"(<player_progress current_map_id="map_01" infinity_mode_level_id=""><crystals id="map_01" value=")" +
               value + R"("/></player_progress></progress>)";
    };
    // A fraction is not rounded or cut, so "2.5" gives 0 and not 2. The last two rows stand on
    // either side of the lowest int: -2147483648 still fits and -2147483649 does not, yet both
    // must end at 0 with a single error.
    CheckTable("progress", kOthers,
               {
                   {"kept", stars("3"), "value", "3", 0},
                   {"negative", stars("-2"), "value", "0", 1},
                   {"exponent", stars("3e3"), "value", "0", 1},
                   {"fraction", stars("2.5"), "value", "0", 1},
                   {"past int", stars("2147483648"), "value", "2147483647", 1},
                   {"INT_MIN: no excess for an old save's cap to hand out", stars("-2147483648"), "value", "0", 1},
                   {"below int", stars("-2147483649"), "value", "0", 1},
               },
               "player_progress/crystals");
    // The stars belong to map_01, so they must still be there after an unknown current map has
    // been replaced by that one.
    auto map = [](const std::string& id) {
        return R"(<progress><levels_progress id="level_001_01" state="COMPLETED" play_attempts="1"/>)"
               R"(<player_progress current_map_id=")" +
               id + R"(" infinity_mode_level_id=""><crystals id="map_01" value="3"/></player_progress></progress>)";
    };
    // The fallback equals the good value, so the attribute reads "map_01" in each row and only the
    // error count tells them apart: an unknown id is logged, an empty one is not.
    CheckTable("progress", kOthers,
               {
                   {"kept", map("map_01"), "current_map_id", "map_01", 0},
                   {"no such map: the first, with its stars", map("map_99"), "current_map_id", "map_01", 1},
                   {"empty: the first, as for a new profile", map(""), "current_map_id", "map_01", 0},
               },
               "player_progress");
}

// zone_02 waits for a task of zone_01, so no rule moves it on from DISABLED.
std::string MapWith(const std::string& questState, const std::string& mapState = "IN_PROGRESS",
                    const std::string& zoneState = "0") {
    // Quests and zones save their state as a number, but the map saves its state as a name. The
    // tables below therefore offer each the other form as a bad value.
    return R"(<map><quests_progress id="dragons_wall_zone_01" state=")" + questState +
           R"("/><maps_progress id="map_01" state=")" + mapState +
           R"("><zones_progress id="zone_01" state="1"/><zones_progress id="zone_02" state=")" + zoneState +
           R"("/></maps_progress></map>)";
}

TEST_F(SavedValuesTest, Map) {
    const std::string others = kOthers + kProgress;
    // A bad quest state falls to 0, even "1e0", which would equal the good value. 4294967297 is
    // 2^32 + 1 and would pass as state 1 if it were cut to 32 bits. It costs two errors because it
    // breaks two rules, the range of an int and the list of states.
    CheckTable("map", others,
               {
                   {"kept", MapWith("1"), "state", "1", 0},
                   {"no such state", MapWith("99"), "state", "0", 1},
                   {"negative", MapWith("-1"), "state", "0", 1},
                   {"exponent", MapWith("1e0"), "state", "0", 1},
                   {"a name", MapWith("IN_PROGRESS"), "state", "0", 1},
                   {"past int", MapWith("4294967297"), "state", "0", 2},
               },
               "quests_progress");
    // A bad zone state falls to -1 and not to 0 as for a quest, so a damaged zone does not keep
    // the 0 of the good row. The path needs the id because zone_01 comes first and would be
    // selected otherwise.
    CheckTable("map", others,
               {
                   {"kept", MapWith("1"), "state", "0", 0},
                   {"no such state", MapWith("1", "IN_PROGRESS", "7"), "state", "-1", 1},
                   {"a word", MapWith("1", "IN_PROGRESS", "open"), "state", "-1", 1},
               },
               "maps_progress/zones_progress[@id='zone_02']");
    // The fallback is the good value again, so these rows rest on the error count.
    CheckTable("map", others,
               {
                   {"kept", MapWith("1"), "state", "IN_PROGRESS", 0},
                   {"unknown name", MapWith("1", "OPEN"), "state", "IN_PROGRESS", 1},
                   {"a number", MapWith("1", "2"), "state", "IN_PROGRESS", 1},
               },
               "maps_progress");
}

// The task is saved as completed with one star, which is also the most it accepts; the second
// table uses that as its upper limit.
TEST_F(SavedValuesTest, Tasks) {
    auto tasks = [](const std::string& state, const std::string& stars = "1") {
        return R"(<tasks><reward_received id="unlock_zone_01" state=")" + state + R"(" stars=")" + stars +
               R"("/></tasks>)";
    };
    const std::string others = kOthers + Levels({{"level_001_01", "COMPLETED"}, {"level_002_01", "ACTIVE"}}, 0);
    // An unreadable state closes the task, so damaged text can never count as a completed one. The
    // number "1" is refused because this state is saved by name.
    CheckTable("tasks", others,
               {
                   {"kept", tasks("COMPLETED"), "state", "COMPLETED", 0},
                   {"unknown name", tasks("DONE"), "state", "CLOSED", 1},
                   {"a number", tasks("1"), "state", "CLOSED", 1},
               },
               "reward_received");
    // The range is 0 to 1, so 2, 2147483647 and 2147483648 all end at 1. The value past int costs
    // one error here, unlike the two of a quest state.
    CheckTable("tasks", others,
               {
                   {"kept", tasks("COMPLETED", "1"), "stars", "1", 0},
                   {"negative", tasks("COMPLETED", "-1"), "stars", "0", 1},
                   {"exponent", tasks("COMPLETED", "1e1"), "stars", "0", 1},
                   {"more than the task asks", tasks("COMPLETED", "2"), "stars", "1", 1},
                   {"INT_MAX", tasks("COMPLETED", "2147483647"), "stars", "1", 1},
                   {"past int", tasks("COMPLETED", "2147483648"), "stars", "1", 1},
               },
               "reward_received");
}

// Entries the definitions do not hold are dropped, logged, and stay out of
// every later save, so no save grows past what can be written.
TEST_F(SavedValuesTest, UndefinedEntriesAreDroppedLoggedAndNeverWrittenBack) {
    // The logged text is searched for in the log and the gone text in the saved element, so both
    // must match the program's wording and attribute layout exactly.
    struct Entry {
        const char* key;
        std::string element;  // with the progress of kProgress unless it is the progress
        std::string logged;   // the error of the first start
        std::string gone;     // a text the saved element no longer holds
    };
    // Read under the size limit, yet indented past it.
    auto many = [](const std::string& open, const std::string& child, const std::string& close) {
        // Repeats the child 100000 times with its '#' replaced by 0 to 99999. The child must
        // contain a '#': without one, find returns npos, npos + 1 wraps to 0, and the whole child
        // would be written on both sides of the number.
        std::string text = open;
        for (int i = 0; i < 100000; ++i) text += child.substr(0, child.find('#')) + std::to_string(i) + child.substr(child.find('#') + 1);
        return text + close;
    };
    // Builds the expected message; the entry is given as its opening tag with only the id, even
    // where the element has other attributes.
    auto undefined = [](const std::string& entry) { return "Entry " + entry + " dropped: not in the definitions"; };
    // The long rows look for the last id, 99999, so the reader must have gone through the entire
    // list. In the granted row the orders run from 0 to 99999 and 99000 are dropped, which leaves
    // 99000 to 99999. Order 98999 is therefore the newest one that must be gone.
    const std::vector<Entry> entries{
        {"pets", R"(<pets><received_pets id="dragon" value="True"/></pets>)", undefined(R"(<received_pets id="dragon">)"),
         R"(id="dragon")"},
        {"map",
         R"(<map><maps_progress id="map_01" state="IN_PROGRESS"><zones_progress id="zone_77" state="2"/>)"
         R"(</maps_progress></map>)",
         undefined(R"(<zones_progress id="zone_77">)"), R"(id="zone_77")"},
        {"map", R"(<map><quests_progress id="no_such_quest" state="2"/></map>)",
         undefined(R"(<quests_progress id="no_such_quest">)"), R"(id="no_such_quest")"},
        {"tasks", R"(<tasks><reward_received id="no_such_task" state="COMPLETED" stars="2147483647"/></tasks>)",
         undefined(R"(<reward_received id="no_such_task">)"), R"(id="no_such_task")"},
        {"dialogues", R"(<dialogues><dialogues id="no_such_dialogue" state="SHOWN"/></dialogues>)",
         undefined(R"(<dialogues id="no_such_dialogue">)"), R"(id="no_such_dialogue")"},
        {"episodes", R"(<episodes><completed_episodes id="ep_99" value="True"/></episodes>)",
         undefined(R"(<completed_episodes id="ep_99">)"), R"(id="ep_99")"},
        {"quest_customization_controller",
         R"(<quest_customization_controller><customization_progress id="no_such_task" in_progress="False" )"
         R"(view_index="1"/></quest_customization_controller>)",
         undefined(R"(<customization_progress id="no_such_task">)"), R"(id="no_such_task")"},
        {"progress",
         R"(<progress><levels_progress id="level_099_01" state="COMPLETED" play_attempts="3"/>)"
         R"(<levels_progress id="level_001_01" state="ACTIVE"/><player_progress current_map_id="map_01"/></progress>)",
         undefined(R"(<levels_progress id="level_099_01">)"), R"(id="level_099_01")"},
        {"tutorial", R"(<tutorial analitics_id="3"><tutorial id="no_such_tutorial" value="True"/></tutorial>)",
         undefined(R"(<tutorial id="no_such_tutorial">)"), R"(id="no_such_tutorial")"},
        {"purchases", R"(<purchases><purchase id="gold_99" value="2"/></purchases>)",
         undefined(R"(<purchase id="gold_99">)"), R"(id="gold_99")"},
        {"purchases", R"(<purchases><pending_effect transaction="t-1" id="gold_99"/></purchases>)",
         undefined(R"(<pending_effect id="gold_99">)"), R"(id="gold_99")"},
        {"dialogues", many("<dialogues>", R"(<dialogues id="d#" state="SHOWN"/>)", "</dialogues>"),
         undefined(R"(<dialogues id="d99999">)"), R"(id="d99999")"},
        {"progress",
         many("<progress>", R"(<levels_progress id="l#"/>)", R"(<player_progress current_map_id="map_01"/></progress>)"),
         undefined(R"(<levels_progress id="l99999">)"), R"(id="l99999")"},
        {"tutorial", many(R"(<tutorial analitics_id="3">)", R"(<tutorial id="t#"/>)", "</tutorial>"),
         undefined(R"(<tutorial id="t99999">)"), R"(id="t99999")"},
        // Well formed, yet more than any player could have bought: the newest are kept.
        {"purchases", many("<purchases>", R"(<granted transaction="order-#"/>)", "</purchases>"),
         "The oldest 99000 entries <granted> dropped", R"(transaction="order-98999")"},
    };
    for (const Entry& e : entries) {
        const std::size_t before = ErrorsLogged(e.logged);
        // Rows about progress bring their own element, so kProgress is left out to avoid two of
        // them in one save.
        StartOn(3140000, kOthers + (std::string(e.key) == "progress" ? "" : kProgress) + e.element);
        // The explicit save and flush put the cleaned state on disk before the second start reads
        // it.
        Quenzal::State::GameState::Instance()->Save();
        StateTesting::FlushSaves();
        EXPECT_EQ(ErrorsLogged(e.logged) - before, 1u) << e.logged;
        // This start uses the file just written. StartOn would put the bad entry back and log it
        // again.
        Start();
        // The rise is still measured from before the first start, so it stays at 1 only if the
        // second start finds nothing to drop.
        EXPECT_EQ(ErrorsLogged(e.logged) - before, 1u) << e.logged << ": not read again";
        EXPECT_EQ(Saved(e.key).find(e.gone), std::string::npos) << e.logged;
        EXPECT_EQ(Saved("balance"), Text(BalanceWith("100"))) << e.logged;
    }
    // This is a total and not a rise, so it covers the saves of the whole loop, the long lists
    // included.
    EXPECT_EQ(ErrorsLogged("larger than the save limit"), 0u);
}

// A missing state is an error here, unlike a missing attempt count of a level, and it reads as
// NOT_SHOWN like an unknown name or a number.
TEST_F(SavedValuesTest, Dialogues) {
    // `state` is the whole attribute, so a case can leave it out.
    auto dialogues = [](const std::string& state) {
        return R"(<dialogues><dialogues id="unlock_zone_02" )" + state + R"(/></dialogues>)";
    };
    CheckTable("dialogues", kOthers + kProgress,
               {
                   {"kept", dialogues(R"(state="SHOWN")"), "state", "SHOWN", 0},
                   {"unknown name", dialogues(R"(state="SEEN")"), "state", "NOT_SHOWN", 1},
                   {"a number", dialogues(R"(state="1")"), "state", "NOT_SHOWN", 1},
                   {"missing", dialogues(""), "state", "NOT_SHOWN", 1},
               },
               "dialogues");
}

// Only the saved word True keeps the pet. "1" and "yes" read as False with an error, so a damaged
// flag never grants one.
TEST_F(SavedValuesTest, Pets) {
    auto pets = [](const std::string& value) {
        return R"(<pets><received_pets id="owl" value=")" + value + R"("/></pets>)";
    };
    CheckTable("pets", kOthers + kProgress,
               {
                   {"kept", pets("True"), "value", "True", 0},
                   {"a number", pets("1"), "value", "False", 1},
                   {"a word", pets("yes"), "value", "False", 1},
               },
               "received_pets");
}

// The two attributes sit on two elements both named tutorial, so the first table reads the outer
// one without a path and the second names the inner one.
TEST_F(SavedValuesTest, Tutorials) {
    auto tutorials = [](const std::string& funnel, const std::string& finished = "True") {
        return R"(<tutorial analitics_id=")" + funnel + R"("><tutorial id="tut_level_001" value=")" + finished +
               R"("/></tutorial>)";
    };
    const std::string others = kOthers + kProgress;
    // The lowest good value is -1, so -2 is raised to it, and the unreadable "3e2" falls to -1 as
    // well, not to 0 or 3.
    CheckTable("tutorial", others,
               {
                   {"kept", tutorials("3"), "analitics_id", "3", 0},
                   {"none yet", tutorials("-1"), "analitics_id", "-1", 0},
                   {"below none", tutorials("-2"), "analitics_id", "-1", 1},
                   {"exponent", tutorials("3e2"), "analitics_id", "-1", 1},
                   {"INT_MAX", tutorials("2147483647"), "analitics_id", "2147483647", 0},
                   {"past int", tutorials("2147483648"), "analitics_id", "2147483647", 1},
               });
    // The outer id stays at 3 in these rows; only the flag of the inner element changes, and
    // anything but a proper True here leaves the tutorial unfinished.
    CheckTable("tutorial", others,
               {
                   {"kept", tutorials("3", "True"), "value", "True", 0},
                   {"a number", tutorials("3", "1"), "value", "False", 1},
                   {"a word", tutorials("3", "done"), "value", "False", 1},
               },
               "tutorial");
}

}  // namespace
}  // namespace StoryTesting
