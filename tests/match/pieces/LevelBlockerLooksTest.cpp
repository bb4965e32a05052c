/*
 * Checks the list of looks drawn for a board's cell blockers: which blockers appear, how many
 * layers each shows, and whether it lies over the items, joins its neighbours or is a hidden
 * picture. Boards are written as text, and looks are compared through one-line descriptions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/pieces/LevelBlockerLooks.h"
#include "tests/support/match/BlockerBoard.h"

namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

// Each look in one line: id, anchor, size, layers, over or under the items.
std::vector<std::string> Describe(const std::vector<CellBlockerLook>& looks) {
    std::vector<std::string> lines;
    for (const CellBlockerLook& l : looks)
        lines.push_back(l.Id + " " + l.Pos.ToString() + " " + std::to_string(l.Width) + "x" + std::to_string(l.Height) +
                        " layers " + std::to_string(l.Layers) + (l.OverItems ? " over" : " under") +
                        (l.JoinsNeighbours ? " joined" : "") + (l.HiddenPicture ? " picture" : ""));
    return lines;
}

TEST(LevelBlockerLooks, ListsEachStandingBlockerWithTheLayersItsDefinitionsHold) {
    Testing::BlockerBoard board({
        "A2 AI A",
        "AJ AB .",
    });
    const LevelBlockerLooks looks(board.blockers());
    std::vector<CellBlockerLook> result;
    looks.Collect(result);
    std::vector<std::string> lines = Describe(result);
    std::sort(lines.begin(), lines.end());
    // The text's upper line is row 1, so "A2" stands at {0, 1}. Fields not named here keep their
    // defaults, which the collected look must match too.
    const std::vector<std::string> ice2 = Describe({{.Id = board.Top(0, 1)->Id(), .Pos = {0, 1}, .Layers = 2}});
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), ice2[0]), lines.end()) << ::testing::PrintToString(lines);
    EXPECT_TRUE(looks.HasCellLocker({0, 1}));
    EXPECT_FALSE(looks.HasCellLocker({0, 0}));
    // The jelly lies under the items and joins its neighbours; the bear is a hidden picture.
    int joined = 0, pictures = 0;
    for (const CellBlockerLook& l : result) {
        // Each product of flags adds 0 or 1, so a jelly drawn over the items would not be counted.
        joined += l.JoinsNeighbours && !l.OverItems;
        pictures += l.HiddenPicture && !l.OverItems;
    }
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(pictures, 1);
}

TEST(LevelBlockerLooks, ALoopOfNextLayersInTheDefinitionsIsCountedNoFurtherThanTheCap) {
    Testing::BlockerBoard board({"AI"});
    const std::string id = board.Top(0, 0)->Id();
    Velmoran::State::AnomalyInfo* info = board.common().Anomalies.Find(id);
    ASSERT_NE(info, nullptr);
    // The ice now names itself as its own next layer, so following the chain would never end
    // without a cap. The change is made in the board's shared definitions before the looks are
    // collected.
    info->SpawnCellAnomalyId = id;
    std::vector<CellBlockerLook> result;
    LevelBlockerLooks(board.blockers()).Collect(result);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].Layers, LevelBlockerLooks::MaxLayers);
}

}  // namespace
