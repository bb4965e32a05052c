/*
 * Follows dialogue records through starting, showing, resetting, saving and reloading, with saves
 * of several versions as input. Expected results are built as whole XML elements and compared as
 * text with the saved element, so the order of records matters as much as their states. Each Start
 * or StartOn begins a new session, and what survives it shows what was really stored.
 */
#include "state/dialogues/DialoguesContoller.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/state/StoryStateTest.h"

namespace StoryTesting {
namespace {

using Velmoran::State::DialogueState;
using Velmoran::State::DialoguesContoller;

// Looks the instance up on each call, so no reference is carried over from one Start to the next.
DialoguesContoller& Dialogues() { return *DialoguesContoller::Instance(); }

// The saved element with these (id, SHOWN?) records, in order.
std::string DialoguesElement(const std::vector<std::pair<std::string, bool>>& records) {
    // The outer element and its records share the same tag name.
    std::string text = "<dialogues>";
    for (const auto& [id, shown] : records)
        text += "<dialogues id=\"" + id + "\" state=\"" + (shown ? "SHOWN" : "NOT_SHOWN") + "\"/>";
    return text + "</dialogues>";
}

// The shipped dialogues, in definitions order, none shown.
const std::vector<std::pair<std::string, bool>> kShipped{
    {"unlock_zone_01", false}, {"unlock_zone_01_02", false}, {"unlock_characters_zone_01", false},
    {"unlock_pet_owl", false}, {"unlock_zone_02", false},    {"bakery_zone_02", false},
    {"level_002_01_won", false}, {"pet_owl_freed", false},  {"level_004_01_won", false},
    {"soon_dialogue", false}};

using DialoguesContollerTest = StoryStateTest;

// An unknown id is recorded for the session; the next load drops it, logged.
TEST_F(DialoguesContollerTest, AFreshGameHasARecordForEveryDefinedDialogueAndUnknownIdsLastASession) {
    Start();
    EXPECT_EQ(Saved("dialogues"), Text(DialoguesElement(kShipped)));
    // A plain try block instead of EXPECT_THROW, because the message text is checked too.
    try {
        Dialogues().GetDialogueProgress("never_defined");
        ADD_FAILURE() << "an unknown dialogue has a record";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "key never_defined dosnt contain in dialogueProgressDict");
    }

    // Marking an id without a definition as shown creates its record, so the lookup that threw
    // above now succeeds.
    Dialogues().DialogueShown("never_defined");
    EXPECT_EQ(Dialogues().GetDialogueProgress("never_defined").State, DialogueState::SHOWN);
    Dialogues().ResetDialogue("unlock_zone_01");
    Start();
    EXPECT_EQ(ErrorsLogged("Entry <dialogues id=\"never_defined\"> dropped: not in the definitions"), 1u);
    EXPECT_EQ(Saved("dialogues"), Text(DialoguesElement(kShipped)));
}

TEST_F(DialoguesContollerTest, AnUnknownStateIsNotShownLoggedAndTheOtherRecordsLoad) {
    StartOn(3140000, R"(<dialogues><dialogues id="unlock_zone_01" state="SHOWN"/>
        <dialogues id="unlock_pet_owl" state="MAYBE"/></dialogues>)");
    EXPECT_EQ(ErrorsLogged("state=\"MAYBE\""), 1u);
    EXPECT_EQ(Dialogues().GetDialogueState("unlock_zone_01"), DialogueState::SHOWN);
    EXPECT_EQ(Dialogues().GetDialogueState("unlock_pet_owl"), DialogueState::NOT_SHOWN);
    // The fallback is also written back: after saving, the unreadable state is replaced by
    // NOT_SHOWN.
    Quenzal::State::GameState::Instance()->Save();
    EXPECT_NE(Saved("dialogues").find(R"(id="unlock_pet_owl" state="NOT_SHOWN")"), std::string::npos);
}

// What each old save's dialogues become, as whole elements.
TEST_F(DialoguesContollerTest, OldSavesIgnoreOrRebuildTheirDialoguesAndMarkTheSecondOpeningOne) {
    // The saved flags differ from what the completed levels imply, so each row below reveals which
    // of the two sources was used.
    const std::string saved = DialoguesElement({{"unlock_zone_01", true}, {"unlock_zone_01_02", false}});
    const std::string levels = Levels({{"level_001_01", "COMPLETED"}, {"level_002_01", "COMPLETED"},
                                       {"level_003_01", "ACTIVE"}});
    // Puts the given records first and appends the shipped ones not among them, as not shown. For
    // the five records of the 3020500 case, four are shipped ids, so six are appended and the
    // result has eleven. The append happens after the inner loop has ended, as it may move the
    // vector's elements.
    auto shipped = [](std::vector<std::pair<std::string, bool>> first) {
        for (const auto& record : kShipped) {
            bool known = false;
            for (const auto& [id, shown] : first) known = known || id == record.first;
            if (!known) first.push_back(record);
        }
        return first;
    };
    struct Case {
        // The version is packed into one number, so 3020500 stands for 3.2.5. The values 3050699
        // and 3050700 are neighbours on either side of a limit.
        int version;
        std::vector<std::pair<std::string, bool>> expected;
    };
    const std::vector<Case> cases{
        // Before 3.0.0 nothing is read, nothing marked.
        {2999999, kShipped},
        // Up to 3.2.5 the shown flags come from the completed levels only.
        {3020500, shipped({{"unlock_zone_01", true},
                           {"unlock_zone_01_02", true},
                           {"unlock_zone_01_after_level", true},
                           {"unlock_characters_zone_01", true},
                           {"unlock_pet_owl", true}})},
        // Read as saved; up to 3.5.6 the second opening dialogue is shown.
        {3050699, shipped({{"unlock_zone_01", true}, {"unlock_zone_01_02", true}})},
        {3050700, shipped({{"unlock_zone_01", true}, {"unlock_zone_01_02", false}})},
    };
    for (const Case& c : cases) {
        StartOn(c.version, levels + saved);
        EXPECT_EQ(Saved("dialogues"), Text(DialoguesElement(c.expected))) << c.version;
    }
}

}  // namespace
}  // namespace StoryTesting
