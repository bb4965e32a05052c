/*
 * Checks that a blocker manager whose listener is the bus publishes one record when a cell blocker
 * is created, touched and broken. A collector for each record type gathers what is heard while the
 * test drives the manager directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/records/BoardEvents.h"
#include "match/pieces/blockers/BlockerBusEvents.h"
#include "match/rules/blockers/BlockerManager.h"
#include "tests/support/match/BlockerBoard.h"
#include "tests/support/HeardEvents.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Testing::HeardEvents;
using Velmoran::State::Common::PositionInfo;

// Works for any record with an Id and a Pos.
template <class Record>
std::vector<std::string> Names(const HeardEvents<Record>& heard) {
    std::vector<std::string> names;
    for (const Record& r : heard.records) names.push_back(r.Id + "@" + r.Pos.ToString());
    return names;
}

// A manager with the bus as its listener announces each blocker that joins,
// is touched and breaks, by id and anchor.
TEST(BlockerBusEventsTest, AManagerOnTheBusAnnouncesJoinsTouchesAndBreaks) {
    BlockerBoard b({". .",
                    ". ."});
    // The collectors are set up before the manager, so they would also hear anything announced
    // during Init.
    HeardEvents<Tovask::Events::Level_CellAnomalySpawned> spawned;
    HeardEvents<Tovask::Events::Level_CellAnomalyTouched> touched;
    HeardEvents<Tovask::Events::Level_CellAnomalyBreak> broken;
    BlockerManager manager(b.board(), b.templates(), b.common(), std::make_unique<BlockerBusEvents>());
    manager.Init();
    const CellBlockerHandle box = manager.TryCreateCellAnomaly({1, 0}, "cell_box");
    ASSERT_TRUE(box);
    manager.OnCellAnomalyTouched(*manager.Get(box));
    manager.OnCellAnomalyBreak(box);
    // Whole lists are compared, so a second announcement or one for another blocker would fail as
    // well.
    const std::vector<std::string> expected{"cell_box@" + PositionInfo{1, 0}.ToString()};
    EXPECT_EQ(Names(spawned), expected);
    EXPECT_EQ(Names(touched), expected);
    EXPECT_EQ(Names(broken), expected);
}

}  // namespace
}  // namespace Testing
