/*
 * Spreads a wave from the spawn cells of small boards and compares it pass by pass, including the
 * order of cells within a pass. WaveOf builds the board, runs Calc and copies the passes out, so
 * the results outlive both the board and the next Calc.
 */
#include "match/flow/hints/DirectionWave.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "tests/support/match/TestBoard.h"

namespace {

using Testing::TestBoard;
using Velmoran::Game::Match::DirectionWave;
using Velmoran::State::Common::PositionInfo;
using Passes = std::vector<std::vector<PositionInfo>>;

// The caller supplies the wave so that one object can be run on several boards in turn.
Passes WaveOf(const TestBoard::Setup& setup, DirectionWave& wave) {
    TestBoard test(setup);
    wave.Calc(test.board().GetField());
    Passes passes;
    for (std::size_t pass = 0; pass < wave.PassCount(); ++pass)
        passes.emplace_back(wave.Pass(pass).begin(), wave.Pass(pass).end());
    return passes;
}

Passes WaveOf(const TestBoard::Setup& setup) {
    DirectionWave wave;
    return WaveOf(setup, wave);
}

// Rows are written top first, so the hole is at (1, 1). The portal leads from (0, 0) to (2, 1).
const TestBoard::Setup kPortalBoard{.shape = {".#.",
                                              "..."},
                                    .spawns = {{0, 1}},
                                    .portals = {{{0, 0}, {2, 1}}}};

// Both spawns reach (1, 1), yet it is listed once. The cell (1, 2) between them is in no pass, as
// the wave does not move sideways. The closing empty pass is counted too.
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

// From (0, 0) the wave goes on at (2, 1) in the next pass, and from there down to (2, 0).
TEST(DirectionWave, APortalLeadsOnlyToItsExit) {
    EXPECT_EQ(WaveOf(kPortalBoard), (Passes{{{0, 1}},
                                            {{0, 0}, {1, 0}},
                                            {{2, 1}},
                                            {{2, 0}},
                                            {}}));
}

// The storage kept from an earlier wave carries nothing of it over.
TEST(DirectionWave, AWaveCalculatedAgainOnAnotherBoardIsThatBoardsAlone) {
    DirectionWave wave;
    // This wave has passes of four cells, wider than any on the portal board, so leftovers would
    // show in the comparison.
    WaveOf({.shape = {"....", "....", "...."}, .spawns = {{0, 2}, {1, 2}, {2, 2}, {3, 2}}}, wave);
    EXPECT_EQ(WaveOf(kPortalBoard, wave), WaveOf(kPortalBoard));
}

}  // namespace
