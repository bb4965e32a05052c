/*
 * Checks how conditions on levels, quests, zones, dialogues and tasks, read from XML, combine into
 * a single yes or no. Rule() turns a snippet into a rule and States() supplies a fixed set of
 * states. The truth table then asks each rule for both answers, IsDone and IsDoneOrEmpty. The
 * separate tests cover states that change after loading, ids without a state, the reading of
 * lists, and input that must stop the load. A condition without a type counts as SUFFICIENCY,
 * which many of the snippets rely on.
 */
#include "state/defs/conditions/AccesibilityConditionInfo.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "tests/state/defs/FakeConditionStates.h"

namespace {

using namespace Velmoran::State;

// Loads the rule from the document's first element, whatever that element is called. The document
// is destroyed on return, so the rule must not depend on its nodes afterwards.
AccesibilityConditionInfo Rule(const char* xml) {
    pugi::xml_document document;
    // ADD_FAILURE records the failure without leaving the function, so Load still runs on whatever
    // first child there is.
    if (!document.load_string(xml)) ADD_FAILURE() << "bad test XML";
    return AccesibilityConditionInfo().Load(document.first_child());
}

// l1 is completed, l2 is not; q1 is in progress; zone z1 is on the current map.
Testing::FakeConditionStates States() {
    Testing::FakeConditionStates states;
    states.levels = {{"l1", LevelState::COMPLETED}, {"l2", LevelState::ACTIVE}};
    states.quests = {{"q1", QuestState::IN_PROGRESS}};
    states.zones = {{"z1", ZoneState::IN_PROGRESS}};
    // Conditions asking for d1 SHOWN or t1 COMPLETED hold, which the table uses for conditions of
    // both types.
    states.dialogues = {{"d1", DialogueState::SHOWN}};
    states.tasks = {{"t1", Task::TaskState::COMPLETED}};
    return states;
}

// One rule and its two expected answers. They differ in a single row, NeverLoaded, where IsDone is
// false but IsDoneOrEmpty is true.
struct TruthRow {
    const char* name;
    const char* xml;  // empty: a rule that was never loaded
    bool isDone;
    bool isDoneOrEmpty;
};

class RuleTruthTable : public ::testing::TestWithParam<TruthRow> {};

TEST_P(RuleTruthTable, EvaluatesAsSpecified) {
    const TruthRow& row = GetParam();
    // The first character decides: an empty string skips parsing and gives a default-constructed
    // rule, which is not the same as loading an element without children.
    const AccesibilityConditionInfo rule = *row.xml ? Rule(row.xml) : AccesibilityConditionInfo();
    const auto states = States();
    EXPECT_EQ(rule.IsDone(states), row.isDone);
    EXPECT_EQ(rule.IsDoneOrEmpty(states), row.isDoneOrEmpty);
}

// A bare element without a root, so that tests can place it inside a <c> next to other conditions.
constexpr const char* kN_l1 = R"(<level_condition id="l1" state="COMPLETED" type="NECESSITY"/>)";

// A loaded rule with conditions is done when its necessities hold and at least one sufficiency
// holds. In SufficiencyHolds l2 is ACTIVE and fails, but q1 matches, and one match is enough.
// BothKindsHold passes with l1 COMPLETED and d1 SHOWN; asking for d1 NOT_SHOWN instead turns it
// false. Necessities alone never make a rule done, while an element without conditions does. The
// row names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    AllForms, RuleTruthTable,
    ::testing::Values(
        TruthRow{"NeverLoaded", "", false, true},
        TruthRow{"NoConditions", "<c/>", true, true},
        TruthRow{"SufficiencyHolds",
                 R"(<c><level_condition id="l2" state="COMPLETED"/><quest_condition id="q1" state="IN_PROGRESS"/></c>)",
                 true, true},
        TruthRow{"SufficiencyFails", R"(<c><level_condition id="l2" state="COMPLETED"/></c>)", false, false},
        TruthRow{"NecessityOnlyAllHold",
                 R"(<c><level_condition id="l1" state="COMPLETED" type="NECESSITY"/>
                       <task_condition id="t1" state="COMPLETED" type="NECESSITY"/></c>)",
                 false, false},
        TruthRow{"NecessityOnlyOneFails",
                 R"(<c><level_condition id="l2" state="COMPLETED" type="NECESSITY"/></c>)", false, false},
        TruthRow{"BothKindsHold",
                 R"(<c><level_condition id="l1" state="COMPLETED" type="NECESSITY"/>
                       <dialogue_condition id="d1" state="SHOWN"/></c>)",
                 true, true},
        TruthRow{"NecessityHoldsNoSufficiency",
                 R"(<c><level_condition id="l1" state="COMPLETED" type="NECESSITY"/>
                       <dialogue_condition id="d1" state="NOT_SHOWN"/></c>)",
                 false, false},
        TruthRow{"NecessityFailsSufficiencyHolds",
                 R"(<c><zone_condition id="z1" state="COMPLETED" type="NECESSITY"/>
                       <task_condition id="t1" state="COMPLETED"/></c>)",
                 false, false}),
    [](const ::testing::TestParamInfo<TruthRow>& info) { return info.param.name; });

TEST(AccesibilityConditionInfoTest, NecessityAloneBecomesDoneOnceASufficiencyIsAdded) {
    auto states = States();
    // l1 is completed, so the necessity itself holds; the rule is still not done because it has no
    // sufficiency. The joined string lives until the end of the statement, which keeps the c_str
    // pointer valid during the parse.
    const auto necessity = Rule((std::string("<c>") + kN_l1 + "</c>").c_str());
    EXPECT_FALSE(necessity.IsDone(states));
    // q2 is not in the quest table, so the fake reports it as DISABLED and the sufficiency fails.
    const auto both = Rule((std::string("<c>") + kN_l1 + R"(<quest_condition id="q2" state="COMPLETED"/></c>)").c_str());
    EXPECT_FALSE(both.IsDone(states));
    // The rule is not loaded again: IsDone looks the states up on each call, so a changed table
    // changes the answer.
    states.quests["q2"] = QuestState::COMPLETED;
    EXPECT_TRUE(both.IsDone(states));
}

TEST(AccesibilityConditionInfoTest, ZonesOffTheCurrentMapAndUnknownTasks) {
    const auto states = States();
    // A zone of another map has no state here, so no state matches it.
    EXPECT_FALSE(Rule(R"(<c><zone_condition id="elsewhere" state="DISABLED"/></c>)").IsDone(states));
    // The counterpart of the check above: a zone that has a state does match, so the earlier
    // refusal comes from the absent state.
    EXPECT_TRUE(Rule(R"(<c><zone_condition id="z1" state="IN_PROGRESS"/></c>)").IsDone(states));
    // A task without a record counts as CLOSED.
    EXPECT_TRUE(Rule(R"(<c><task_condition id="unknown" state="CLOSED"/></c>)").IsDone(states));
}

TEST(AccesibilityConditionInfoTest, ReadsListsInOrderAndIgnoresOtherChildren) {
    // The <note/> between the two level conditions must be skipped without ending the list.
    const auto rule = Rule(R"(<c><level_condition id="a" state="2"/><note/>
        <level_condition id="b" state="ACTIVE" type="NECESSITY"/><quest_condition state="READY_TO_APPEAR"/></c>)");
    ASSERT_EQ(rule.LevelConditions.size(), 2u);
    EXPECT_EQ(rule.LevelConditions[0].Id, "a");
    // The state was written as the number 2, so a condition accepts an enum value as well as its
    // name.
    EXPECT_EQ(rule.LevelConditions[0].State, LevelState::COMPLETED);
    EXPECT_EQ(rule.LevelConditions[0].Type, ConditionType::SUFFICIENCY);
    EXPECT_EQ(rule.LevelConditions[1].Type, ConditionType::NECESSITY);
    ASSERT_EQ(rule.QuestConditions.size(), 1u);
    // A missing id is read as an empty string and does not stop the load, unlike a missing state.
    EXPECT_EQ(rule.QuestConditions[0].Id, "");
    EXPECT_FALSE(rule.IsEmpty());
    EXPECT_TRUE(AccesibilityConditionInfo().IsEmpty());
}

TEST(AccesibilityConditionInfoTest, BadStateOrTypeStopsTheLoadNamingTheElement) {
    // Names are matched with their case, so "completed" and "necessity" are refused. A missing
    // state, an empty one and an unknown name are errors too, not defaults.
    for (const char* xml : {R"(<c><level_condition id="l1" state="completed"/></c>)",
                            R"(<c><level_condition id="l1"/></c>)", R"(<c><level_condition id="l1" state=""/></c>)",
                            R"(<c><quest_condition id="q" state="DONE"/></c>)",
                            R"(<c><task_condition id="t" state="CLOSED" type="necessity"/></c>)"}) {
        try {
            Rule(xml);
            ADD_FAILURE() << "accepted " << xml;
        } catch (const std::exception& error) {
            // The shared ending of the condition element names is searched for, so one check
            // serves the level, quest and task cases.
            EXPECT_NE(std::string(error.what()).find("_condition"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
