/*
 * Checks the praise for big matches at two levels. The parameterized suite plays one swap on a
 * real level and reads the praise from the recorded signal lines; the second suite calls
 * MatchPraise directly with a view that records popup indices. In both, a praise is identified by
 * the place of its tier in the list, counted from 0.
 */
#include "match/flow/signals/MatchPraise.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/EventManager.h"
#include "tests/match/flow/LevelFixture.h"

namespace FlowTesting {
namespace {

using Velmoran::Game::Match::IExclamationsView;
using Velmoran::Game::Match::MatchPraise;
using Velmoran::State::MatchExclamationInfo;

struct Case {
    const char* name;
    Grid board;
    std::vector<std::string> praise;
};

class MatchPraiseTest : public LevelTest, public ::testing::WithParamInterface<Case> {
protected:
    std::vector<std::string> Praise() const {
        std::vector<std::string> praise;
        // Other signals share this log, so only lines that mention praise are kept. The text up to
        // and including the first space is cut off, which leaves for example "praise 0".
        for (const std::string& line : signals->lines)
            if (line.find("praise") != std::string::npos) praise.push_back(line.substr(line.find(' ') + 1));
        return praise;
    }
};

// The shipped tiers praise 4, 5 and 6 items matched in one step. Each
// board's swap of (2,1) up into (2,2) makes its matches; no refill of
// these boards matches again.
TEST_P(MatchPraiseTest, AMatchStepOfEnoughItemsShowsItsTierAndASmallOneNone) {
    Start(GetParam().board);
    signals->Restart();
    starter().HandleSwap(Cell(2, 1), Cell(2, 2));
    Settle();
    EXPECT_EQ(Praise(), GetParam().praise);
}

// In the first three boards the raised A leaves a B above the line and joins 3, 4 or 5 A. In the
// last one the B that goes down is replaced from below: the swap completes BBB in the upper row
// and AAA in the lower, and the two lines count together as 6 items.
INSTANTIATE_TEST_SUITE_P(
    Tiers, MatchPraiseTest,
    ::testing::Values(
        Case{"three in a line",
         {"CDECD",
          "DEAED",
          "AABCE",
          "CDECD"},
         {}},
        Case{"four in a line",
         {"CDECD",
          "DEAED",
          "AABAE",
          "CDECD"},
         {"praise 0"}},
        Case{"five in a line",
         {"CDECD",
          "DEAED",
          "AABAA",
          "CDECD"},
         {"praise 1"}},
        Case{"two lines of three at once",
         {"CDECD",
          "BBAED",
          "AABCE",
          "CDECD"},
         {"praise 2"}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so the
        // spaces have to go. The names must also stay unique within the suite.
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

class RecordingPopups final : public IExclamationsView {
public:
    // One popup for each of the three tiers below.
    int PopupCount() const override { return 3; }
    void ShowPopup(int index) override { shown.push_back(index); }
    std::vector<int> shown;
};

class MatchPraiseSwitchTest : public Testing::EngineTest {
protected:
    const std::vector<MatchExclamationInfo> tiers{{4}, {5}, {6}};
    RecordingPopups popups;
};

// A tier shows once per move; the next move may show it again. With the
// switch off nothing shows.
TEST_F(MatchPraiseSwitchTest, EachMoveStartsFreshAndTheSwitchSilencesIt) {
    // Of the first move only the opening 5 shows, as index 1; the 4 and the second 5 add nothing.
    // After Finish_Move the 4 shows index 0.
    MatchPraise praise(tiers, popups, true);
    praise.OnItemsMatched(5);
    praise.OnItemsMatched(4);
    praise.OnItemsMatched(5);
    Quenzal::Events::EventManager::Fire(Tovask::Events::Finish_Move{});
    praise.OnItemsMatched(4);
    EXPECT_EQ(popups.shown, (std::vector<int>{1, 0}));

    RecordingPopups silent;
    MatchPraise off(tiers, silent, false);
    off.OnItemsMatched(6);
    EXPECT_TRUE(silent.shown.empty());
}

}  // namespace
}  // namespace FlowTesting
