/*
 * Checks that a tutorial's steps, options and cell positions are read from XML, and that missing
 * names stop the load. One long snippet covers the optional parts together with their duplicates
 * and gaps, and a list of short ones covers the failures.
 */
#include <gtest/gtest.h>

#include "core/xml/XmlError.h"
#include "state/defs/tutorial/TutorialInfo.h"
#include "tests/state/defs/XmlText.h"

namespace {

using Velmoran::State::TutorialInfo;
using Velmoran::State::Common::PositionInfo;

TutorialInfo LoadTutorial(const char* text) {
    Testing::XmlText xml(text);
    TutorialInfo tutorial("t", 3);
    tutorial.Load(xml.node());
    return tutorial;
}

TEST(TutorialRecordsTest, StepsReadTheirEventsOptionsAndCellsAndOptionalCellsNeedBothCoordinates) {
    const TutorialInfo tutorial = LoadTutorial(R"(<tutorial level_id="level_001_01" depend="d">
        <blocker id="b1"/><blocker id="b2"/>
        <step event="start_move" pause="True" speed_up="2.5" param="p" rev_event="back" rev_param="rp">
          <custom_option id="forced_hint_direction" value="DOWN"/><custom_option id="forced_hint_direction" value="UP"/>
          <custom_option id="await_powerups_dial"/>
          <highlight_cell col="1" row="2"/><highlight_cell col="3" row="4"/><forced_bat_target col="5" row="6"/>
          <forced_hint col="3" row="2"/><late_forced_hint col="1"/><finger_hint col="0" row="0"/></step>
        <step event="skip"/></tutorial>)");
    EXPECT_EQ(tutorial.LevelId, "level_001_01");
    EXPECT_EQ(tutorial.Depend, "d");
    EXPECT_EQ(tutorial.Blockers, (std::vector<std::string>{"b1", "b2"}));
    ASSERT_EQ(tutorial.Steps.size(), 2u);
    const auto& first = tutorial.Steps[0];
    EXPECT_TRUE(first.Pause);
    EXPECT_FLOAT_EQ(first.SpeedUp, 2.5f);
    EXPECT_EQ(first.Param, "p");
    EXPECT_EQ(first.RevEvent, "back");
    EXPECT_EQ(first.RevParam, "rp");
    // The option is written twice, first DOWN and then UP; the later value replaces the earlier
    // one.
    EXPECT_EQ(first.CustomOptions.at("forced_hint_direction"), "UP");
    // An option without a value is still recorded, with an empty string, so its presence alone can
    // carry meaning.
    EXPECT_EQ(first.CustomOptions.at("await_powerups_dial"), "");
    EXPECT_EQ(first.HighlightCells, (std::vector<PositionInfo>{{1, 2}, {3, 4}}));
    EXPECT_EQ(first.ForcedBatTargets, (std::vector<PositionInfo>{{5, 6}}));
    EXPECT_EQ(first.ForcedHint, PositionInfo(3, 2));
    // The element is there but has only col, so it counts as absent, just like the next hint,
    // which is not written at all.
    EXPECT_FALSE(first.LateForcedHint.has_value());
    EXPECT_FALSE(first.NextForcedHint.has_value());
    // Column 0 and row 0 form a real position and must not be taken for missing coordinates.
    EXPECT_EQ(first.FingerHint, PositionInfo(0, 0));
    const auto& second = tutorial.Steps[1];
    // Steps are numbered from zero in document order.
    EXPECT_EQ(second.Index, 1);
    EXPECT_FALSE(second.Pause);
    // Without the attribute a step runs at speed 1.
    EXPECT_FLOAT_EQ(second.SpeedUp, 1.0f);
    EXPECT_TRUE(second.CustomOptions.empty());
}

TEST(TutorialRecordsTest, AStepWithoutEventOrAnOptionOrBlockerWithoutIdStopsTheLoad) {
    // An empty event is refused just like a missing one. The snippet is printed on failure to tell
    // which of the four cases broke.
    for (const char* text : {R"(<tutorial><step/></tutorial>)", R"(<tutorial><step event=""/></tutorial>)",
                             R"(<tutorial><step event="skip"><custom_option value="1"/></step></tutorial>)",
                             R"(<tutorial><blocker/><step event="skip"/></tutorial>)"})
        EXPECT_THROW(LoadTutorial(text), Quenzal::Utils::XmlUtils::XmlError) << text;
}

}  // namespace
