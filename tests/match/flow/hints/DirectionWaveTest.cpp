#include "match/flow/hints/DirectionWave.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/match/TestBoard.h"

namespace {

using Testing::TestBoard;
using Velmoran::Game::Match::CalcDirectionWave;
using Velmoran::State::Common::PositionInfo;
using Passes = std::vector<std::vector<PositionInfo>>;

Passes WaveOf(const TestBoard::Setup& setup) {
    TestBoard test(setup);
    Passes passes;
    CalcDirectionWave(test.board().GetField(), passes);
    return passes;
}

TEST(DirectionWave, PathsThatMeetLightACellOnceInTheEarlierPassAndTheWaveEndsAfterAPassReachingNothing) {
    const Passes passes = WaveOf({.shape = {"...",
                                            "...",
                                            "..."},
                                  .spawns = {{0, 2}, {2, 2}}});
    EXPECT_EQ(passes, (Passes{{{0, 2}, {2, 2}},
                              {{0, 1}, {1, 1}, {2, 1}},
                              {{0, 0}, {1, 0}, {2, 0}},
                              {}}));
}

TEST(DirectionWave, APortalLeadsOnlyToItsExit) {
    const Passes passes = WaveOf({.shape = {".#.",
                                            "..."},
                                  .spawns = {{0, 1}},
                                  .portals = {{{0, 0}, {2, 1}}}});
    EXPECT_EQ(passes, (Passes{{{0, 1}},
                              {{0, 0}, {1, 0}},
                              {{2, 1}},
                              {{2, 0}},
                              {}}));
}

}  // namespace
