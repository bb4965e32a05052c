#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/view/CellNeighbors.h"
#include "match/view/CellTileDress.h"

namespace {

using Velmoran::Game::Match::CellTileDress;
using Velmoran::Game::Match::GetAllNeighborsData;
using Velmoran::State::Common::PositionInfo;

// A field written as text, top row first: '.' a cell, '#' a hole.
Velmoran::State::LevelFieldInfo FieldOf(const std::vector<std::string>& rows) {
    Velmoran::State::LevelFieldInfo info;
    const int height = static_cast<int>(rows.size());
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (rows[r][c] == '.') {
                Velmoran::State::CellInfo cell;
                cell.Pos = {c, height - 1 - r};
                info.Cells.push_back(cell);
            }
    return info;
}

CellTileDress DressAt(const std::vector<std::string>& rows, PositionInfo pos) {
    for (const auto& [at, neighbors] : GetAllNeighborsData(FieldOf(rows)))
        if (at == pos) return CellTileDress::For(at, neighbors);
    ADD_FAILURE() << "no cell at " << pos.ToString();
    return {};
}

// What a tile shows, as the outline's pieces: borders T B L R, inner and outer
// corners as tl tr bl br, each letter only when shown.
std::string Pieces(const CellTileDress& d) {
    std::string s;
    s += d.Top.Shown ? "T" : "";
    s += d.Bot.Shown ? "B" : "";
    s += d.Left.Shown ? "L" : "";
    s += d.Right.Shown ? "R" : "";
    s += " in:";
    s += d.Inner.TopLeft ? "tl" : "";
    s += d.Inner.TopRight ? "tr" : "";
    s += d.Inner.BotLeft ? "bl" : "";
    s += d.Inner.BotRight ? "br" : "";
    s += " out:";
    s += d.Outer.TopLeft ? "tl" : "";
    s += d.Outer.TopRight ? "tr" : "";
    s += d.Outer.BotLeft ? "bl" : "";
    s += d.Outer.BotRight ? "br" : "";
    return s;
}

struct Case {
    const char* what;
    std::vector<std::string> field;
    PositionInfo pos;
    const char* pieces;
};

TEST(CellTileDress, ShowsTheOutlineWhereTheBoardEnds) {
    const Case cases[] = {
        {"a lone cell", {"."}, {0, 0}, "TBLR in: out:tltrblbr"},
        {"the middle of a full block", {"...", "...", "..."}, {1, 1}, " in: out:"},
        {"a corner of a block", {"...", "...", "..."}, {0, 2}, "TL in: out:tl"},
        {"left neighbour missing, upper left a cell", {".#", "#.", "##"}, {1, 1}, "TBLR in:tl out:trblbr"},
        {"a notch above: the sides go on", {".#.", "...", "..."}, {1, 1}, "T in: out:"},
    };
    for (const Case& c : cases) EXPECT_EQ(Pieces(DressAt(c.field, c.pos)), c.pieces) << c.what;
}

TEST(CellTileDress, AStripLosesItsEndWhereADiagonalCellGoesOn) {
    // The left neighbour is missing and the upper left is a cell: the left
    // border is shortened at its upper end only.
    const CellTileDress d = DressAt({".#", "#.", "##"}, {1, 1});
    const CellTileDress lone = DressAt({"."}, {0, 0});
    const float h = CellTileDress::HalfSizeDelta;
    EXPECT_FLOAT_EQ(h, 0.215f);
    EXPECT_FLOAT_EQ(d.Left.Size.y, lone.Left.Size.y - h);
    EXPECT_FLOAT_EQ(d.Left.Center.y, lone.Left.Center.y - h / 2);
    EXPECT_FLOAT_EQ(d.Left.Center.x, lone.Left.Center.x);
    // The top border runs on to the upper left: its left end is shortened.
    EXPECT_FLOAT_EQ(d.Top.Size.x, lone.Top.Size.x - h);
    EXPECT_FLOAT_EQ(d.Top.Center.x, lone.Top.Center.x + h / 2);
    // Both ends of one strip: a cell between two diagonal ones above.
    const CellTileDress both = DressAt({".#.", "#.#", "###"}, {1, 1});
    EXPECT_FLOAT_EQ(both.Top.Size.x, lone.Top.Size.x - 2 * h);
    EXPECT_FLOAT_EQ(both.Top.Center.x, lone.Top.Center.x);
}

TEST(CellTileDress, PlatesMakeACheckerboard) {
    const std::vector<std::string> block{"..", ".."};
    EXPECT_TRUE(DressAt(block, {0, 0}).DarkPlate);
    EXPECT_TRUE(DressAt(block, {1, 1}).DarkPlate);
    EXPECT_FALSE(DressAt(block, {1, 0}).DarkPlate);
    EXPECT_FALSE(DressAt(block, {0, 1}).DarkPlate);
}

}  // namespace
