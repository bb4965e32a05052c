#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/match/flow/LevelFixture.h"

namespace FlowTesting {
namespace {

class GoalCreditsTest : public LevelTest {};

// Each matched item flies for the profile's 1.25 s give or take a random
// quarter second; the three of one match land at three different moments.
TEST_F(GoalCreditsTest, EachFlightIntoTheGoalsTakesItsOwnLengthWithinAQuarterSecondOfTheProfiles) {
    Start(OneMatchAway, {{"A", 10}});
    starter().HandleSwap(Cell(2, 0), Cell(2, 1));
    Settle();

    // Matched at 0.150 with delays 0 to 0.030; each flies 0.2 s later for
    // 1.0 to 1.5 s and holds 0.1 s at the icon.
    std::set<std::string> landings;
    int index = 0;
    for (const std::string& line : Lines()) {
        if (line.find(" goal 0 shows ") == std::string::npos) continue;
        ++index;
        const double at = std::stod(line);
        EXPECT_GE(at, 0.150 + 0.2 + 1.0 + 0.1 - 1e-3) << line;
        EXPECT_LE(at, 0.180 + 0.2 + 1.5 + 0.1 + 1e-3) << line;
        landings.insert(line.substr(0, line.find(' ')));
    }
    EXPECT_EQ(index, 3);
    EXPECT_EQ(landings.size(), 3u);
}

}  // namespace
}  // namespace FlowTesting
