/*
 * Checks how the "common" element is read into one record of global settings. Load() wraps a body
 * and optional attributes in that element, and most bodies start from kRequired so that the
 * mandatory parts are present. The tests go from the bare minimum, through a document that fills
 * many optional sections, to input that must throw. Together they separate what falls back to a
 * default from what stops the load.
 */
#include "state/defs/common/CommonInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/state/defs/XmlText.h"

namespace {

using namespace Velmoran::State;
using Testing::LoadRecord;

// The six feature elements every "common" must hold.
const std::string kRequired =
    "<level_rewards/><fortune_wheel/><win_streak/><piggy_bank/><welcome_back/><difficulty_adjustment/>";

CommonInfo Load(const std::string& body, const std::string& attributes = "") {
    return LoadRecord<CommonInfo>(("<common " + attributes + ">" + body + "</common>").c_str());
}

TEST(CommonInfoTest, OnlyTheRequiredElementsGiveDefaultsEverywhereElse) {
    // The attribute is given here so that a value that was read can be told apart from the
    // defaults checked below it.
    const CommonInfo common = Load(kRequired, R"(max_lives="5")");
    EXPECT_EQ(common.MaxLives, 5);
    EXPECT_TRUE(common.StartBalance.IsZero());
    EXPECT_TRUE(common.RestoreLivePrice.IsZero());
    EXPECT_EQ(common.RestoreLiveTime, Quenzal::State::Common::TimeDelta::Zero);
    EXPECT_TRUE(common.FieldItems.empty());
    EXPECT_TRUE(common.Anomalies.empty());
    EXPECT_TRUE(common.AnomaliesBreakOrder.empty());
    EXPECT_TRUE(common.MatchExclamations.empty());
    EXPECT_TRUE(common.UnlimitedLivesVariants.empty());
    EXPECT_FALSE(common.ExperimentalFeatures.ShowMatchExclamations);
    // This default applies although the experimental_features element is absent altogether.
    EXPECT_FLOAT_EQ(common.ExperimentalFeatures.GlintsRepeat, 5.0f);
    EXPECT_TRUE(common.WinStreak.ActivateCondition.IsEmpty());
}

TEST(CommonInfoTest, ReadsEverySection) {
    // Besides plain values, the body holds a repeated item id, a second "anomalies" element and an
    // empty exclamation, each of which has its own rule below.
    const CommonInfo common = Load(kRequired + R"(
        <restore_live_time time="1800000"/><start_balance hardCurrency="1000"/>
        <restore_live_price softCurrency="1" hardCurrency="900"/>
        <experimental_features show_match_exclamations="TRUE"/>
        <match_exclamations><exclamation matched_items_count="4"/><exclamation/></match_exclamations>
        <anomalies_break_order><anomaly id="cell_jelly"/><anomaly id="cell_ice"/></anomalies_break_order>
        <field_items><item id="apple" can_appear_in_bowler="true"/><item id="cake"/><item id="apple"/></field_items>
        <anomalies><anomaly id="cell_ice" is_cell_locker="true"/></anomalies>
        <anomalies><anomaly id="ignored"/></anomalies>
        <unlimited_lives_variants><unlimited_lives_offer/><unlimited_lives_offer><show_condition/></unlimited_lives_offer>
          <unlimited_lives_offer/></unlimited_lives_variants>)",
                                   R"(max_lives="five")");
    // Text that is not a number gives 0 and does not stop the load.
    EXPECT_EQ(common.MaxLives, 0);
    // The time is in milliseconds: 1800000 is 30 minutes.
    EXPECT_EQ(common.RestoreLiveTime.MsLong(), 1800000);
    // PriceInfo takes the soft amount first and the hard amount second; the currency missing from
    // the element counts as 0.
    EXPECT_EQ(common.StartBalance, Common::PriceInfo(0, 1000));
    EXPECT_EQ(common.RestoreLivePrice, Common::PriceInfo(1, 900));
    EXPECT_TRUE(common.ExperimentalFeatures.ShowMatchExclamations);
    ASSERT_EQ(common.MatchExclamations.size(), 2u);
    // The second exclamation has no matched_items_count, and -1 marks that.
    EXPECT_EQ(common.MatchExclamations[1].MatchedItemsCount, -1);
    // The order of the elements is the data here, so it must survive loading.
    EXPECT_EQ(common.AnomaliesBreakOrder, (std::vector<std::string>{"cell_jelly", "cell_ice"}));
    // A repeated id replaces the record in its first place.
    ASSERT_EQ(common.FieldItems.size(), 2u);
    // Iteration follows the order of first appearance, so "apple" stays in front of "cake"
    // although its record was replaced later.
    EXPECT_EQ(common.FieldItems.begin()->first, "apple");
    // The later "apple" has no can_appear_in_bowler. The false shows that the whole record is
    // replaced, not merged with the earlier true.
    EXPECT_FALSE(common.FieldItems.Find("apple")->CanAppearInBowler);
    // Only the first "anomalies" element counts.
    EXPECT_EQ(common.Anomalies.size(), 1u);
    EXPECT_TRUE(common.Anomalies.Find("cell_ice")->IsCellLocker);
    // Variants without children still take a place in the list, which keeps the middle one at
    // index 1.
    ASSERT_EQ(common.UnlimitedLivesVariants.size(), 3u);
    // A show_condition element counts as loaded even without children, so it is not empty.
    EXPECT_FALSE(common.UnlimitedLivesVariants[1].ShowCondition.IsEmpty());
}

TEST(CommonInfoTest, MissingRequiredElementOrIdStopsTheLoadNamingIt) {
    try {
        // Five of the six required elements are present, so the error can only be about
        // piggy_bank.
        Load("<level_rewards/><fortune_wheel/><win_streak/><welcome_back/><difficulty_adjustment/>");
        FAIL() << "accepted a common element without piggy_bank";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("piggy_bank"), std::string::npos) << error.what();
    }
    // An entry of the order list needs an id, and below, an empty id on a field item is refused as
    // well.
    EXPECT_THROW(Load(kRequired + "<anomalies_break_order><anomaly/></anomalies_break_order>"), std::exception);
    EXPECT_THROW(Load(kRequired + "<field_items><item id=\"\"/></field_items>"), std::exception);
}

}  // namespace
