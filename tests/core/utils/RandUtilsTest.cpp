/*
 * Checks random helpers by scripting the raw draws of the global engine generator, so that each
 * pick has a known result. Where the outcome is forced, as with a single allowed value, the tests
 * loop over unscripted draws instead. Bad ranges and exclusions are expected to log and still
 * return a value.
 */
#include "core/utils/RandUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/logging/LogSeverity.h"
#include "platform/Random.h"
#include "tests/core/logging/LoggingTest.h"

namespace {

namespace RandUtils = Quenzal::Utils::RandUtils;
using Quenzal::Utils::LogSeverity;

constexpr std::uint32_t kLowest = 0, kHighest = 0xFFFFFFFFu;

class RandUtilsTest : public Testing::LoggingTest {
protected:
    // Draws are used up in the order given, so a script must match the order of the calls after
    // it.
    void Script(std::vector<std::uint32_t> draws) { Engine::Random::Global().ScriptDraws(std::move(draws)); }
};

TEST_F(RandUtilsTest, AnEmptyRangeLogsAndGivesItsMinimum) {
    EXPECT_EQ(RandUtils::GetRandomInt(5, 5), 5);
    EXPECT_TRUE(LoggedContaining("Utils: RandUtils. GetRandom. Wrong diapason!"));
    EXPECT_EQ(RandUtils::GetRandomFloat(3, 2), 3.0f);
    EXPECT_EQ(Logged().size(), 2u);
    // Equal bounds are valid for floats and log nothing, whereas for integers the maximum is
    // exclusive and 5, 5 is empty.
    EXPECT_EQ(RandUtils::GetRandomFloat(2, 2), 2.0f);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandUtils::GetRandomInt(0, 1), 0);
    EXPECT_EQ(Logged().size(), 2u);
}

TEST_F(RandUtilsTest, ExclusionsAreAvoidedUnlessTheyCoverTheRange) {
    for (int i = 0; i < 30; ++i) EXPECT_EQ(RandUtils::GetRandomInt(0, 3, std::vector<int>{0, 1}), 2);
    EXPECT_TRUE(Logged().empty());
    // With all three values excluded, the exclusions are dropped and the whole range is used.
    const int value = RandUtils::GetRandomInt(0, 3, std::vector<int>{0, 1, 2});
    EXPECT_THAT(value, testing::AllOf(testing::Ge(0), testing::Le(2)));
    EXPECT_TRUE(LoggedContaining("RandUtils. GetRandom. Wrong exclusions!"));
}

TEST_F(RandUtilsTest, WeightedPickGoesToTheFirstRunningSumAboveTheDraw) {
    const std::vector<char> items{'a', 'b', 'c'};
    const std::vector<float> weights{1, 0, 1};
    // The running sums are 1, 1 and 2. A draw of 0 is below the first, 1 is below the third alone,
    // and 2 is below none, which gives the default char. The zero weight of b repeats the sum
    // before it, so b cannot be picked.
    Script({kLowest, 0x80000000u, kHighest});  // draws of 0, exactly 1 and exactly 2
    EXPECT_EQ(RandUtils::GetRandomItem(items, weights), 'a');
    EXPECT_EQ(RandUtils::GetRandomItem(items, weights), 'c');
    EXPECT_EQ(RandUtils::GetRandomItem(items, weights), '\0');
    for (int i = 0; i < 50; ++i) EXPECT_NE(RandUtils::GetRandomItem(items, weights), 'b');
    // Two weights for three items do not match, so the default comes back.
    EXPECT_EQ(RandUtils::GetRandomItem(items, std::vector<float>{1, 1}), '\0');
}

TEST_F(RandUtilsTest, ShuffleDrawsOverTheWholeListForEveryPosition) {
    std::vector<char> list{'a', 'b', 'c'};
    // Swapping positions 0, 1 and 2 with j in turn gives c b a, then b c a, then b a c.
    Script({kHighest, kLowest, 0x60000000u});  // j = 2, 0, 1
    RandUtils::ShuffleList(list);
    EXPECT_EQ(list, (std::vector<char>{'b', 'a', 'c'}));

    std::vector<char> one{'x'};
    Script({kLowest, kHighest});
    RandUtils::ShuffleList(one);
    EXPECT_EQ(one, std::vector<char>{'x'});
    // The highest draw gives 9; had the shuffle taken no draw, the lowest would give 0 here.
    EXPECT_EQ(Engine::Random::Range(0, 10), 9);  // the second scripted draw: one was taken
}

TEST_F(RandUtilsTest, PicksAmongValuesAndItems) {
    Script({kLowest, kHighest, kLowest, kHighest});
    EXPECT_EQ(RandUtils::GetRandomEnum<LogSeverity>(), LogSeverity::Error);
    EXPECT_EQ(RandUtils::GetRandomEnum<LogSeverity>(), LogSeverity::Exception);
    const std::vector<LogSeverity> values{LogSeverity::Log, LogSeverity::Error, LogSeverity::Log, LogSeverity::Assert};
    const std::vector<LogSeverity> excluded{LogSeverity::Error};
    // Without Error the choices are Log, Log and Assert, so the lowest draw gives Log and the
    // highest Assert.
    EXPECT_EQ(RandUtils::GetRandomEnum<LogSeverity>(values, excluded), LogSeverity::Log);
    EXPECT_EQ(RandUtils::GetRandomEnum<LogSeverity>(values, excluded), LogSeverity::Assert);
    EXPECT_EQ(RandUtils::GetRandomItem(std::vector<int>{}), 0);
}

TEST_F(RandUtilsTest, SameOrNegative) {
    // At a chance of 0.5 the lowest draw keeps the sign and the highest flips it.
    Script({kLowest, kHighest});
    EXPECT_EQ(RandUtils::GetSameOrNegative(4, 0.5f), 4);
    EXPECT_EQ(RandUtils::GetSameOrNegative(4.0f, 0.5f), -4.0f);
}

}  // namespace
