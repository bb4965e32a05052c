/*
 * Parses save texts into the stars, gold and level index that the player compares, and checks them
 * in their text form. Start() comes before the parsing, since the level index depends on the level
 * order of the running client.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/state/download/CloudSaveTest.h"

namespace CloudTesting {
namespace {

using StateTesting::SaveText;

struct SaveValues {
    const char* name;
    std::string text;
    const char* values;
};
void PrintTo(const SaveValues& save, std::ostream* out) { *out << save.name; }

class StateMainValuesTest : public CloudSaveTest, public ::testing::WithParamInterface<SaveValues> {};

TEST_P(StateMainValuesTest, AreReadWithThisClientsLevelOrder) {
    Start();
    StateMainValues values;
    // Parsing succeeds even for text that is no save; such text shows only as zeros in the values.
    ASSERT_TRUE(StateMainValues::TryParse(GetParam().text, values));
    EXPECT_EQ(values.ToString(), GetParam().values);
}

// Four completed levels give index 5, but ten of ten stay at 10. Gold is read from hardCurrency,
// so the row with 4 soft and 9 hard gives 9. Stars count for the current map only: 6 on map_01 are
// 0 when the current map is map_02. A save without level records gives index 10, text without a
// save root gives 0.
INSTANTIATE_TEST_SUITE_P(
    Saves, StateMainValuesTest,
    ::testing::Values(
        SaveValues{"Progressed", CloudSave(4, 3, 70), "Stars:3 Gold:70 LevelIndex:5"},
        SaveValues{"AllCompleted", CloudSave(10, 20, 1), "Stars:20 Gold:1 LevelIndex:10"},
        // No level records: the last level of the order, as after a full run.
        SaveValues{"NoLevels", SaveText("<balance softCurrency=\"4\" hardCurrency=\"9\"/><progress>"
                                        "<player_progress current_map_id=\"map_01\"><crystals id=\"map_01\" "
                                        "value=\"6\"/></player_progress></progress>"),
                   "Stars:6 Gold:9 LevelIndex:10"},
        SaveValues{"NoStarsOfTheCurrentMap", SaveText("<progress><player_progress current_map_id=\"map_02\">"
                                                      "<crystals id=\"map_01\" value=\"6\"/></player_progress>"
                                                      "</progress>"),
                   "Stars:0 Gold:0 LevelIndex:10"},
        SaveValues{"NotXml", "not a save", "Stars:0 Gold:0 LevelIndex:0"},
        SaveValues{"NoRoot", "<other/>", "Stars:0 Gold:0 LevelIndex:0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace CloudTesting
