/*
 * Pins how a grid position of column and row is read from XML, saved, measured against another,
 * hashed, moved by integer vectors and converted to text, pairs and engine vectors. The reading
 * cases parse a literal through a small wrapper and hand its first element to the reading
 * functions. The constant Missing, the smallest 32-bit integer, stands for an absent coordinate,
 * so several cases check that arithmetic on it wraps or stays large instead of overflowing.
 */
#include "common/PositionInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <unordered_set>

#include <pugixml.hpp>

namespace {

using Velmoran::State::Common::PositionInfo;

struct Xml {
    // The wrapper owns the document because a pugixml node is only a handle into it, so a node
    // must not be used after its Xml object is gone.
    explicit Xml(const char* text) { document.load_string(text); }
    pugi::xml_node node() const { return document.first_child(); }
    pugi::xml_document document;
};

TEST(PositionInfoTest, ReadsCoordinatesWithTheIntMinimumForMissingOnes) {
    const Xml partial(R"(<p col="2"/>)");
    EXPECT_EQ(PositionInfo::FromNode(partial.node()), PositionInfo(2, PositionInfo::Missing));
    // One absent coordinate is enough for the nullable reader to give nothing, where FromNode
    // fills the gap with Missing.
    EXPECT_FALSE(PositionInfo::NullableFromNode(partial.node()).has_value());
    EXPECT_FALSE(PositionInfo::NullableFromNode(pugi::xml_node()).has_value());

    const Xml bad(R"(<p col="2" row="one"/>)");
    EXPECT_FALSE(PositionInfo::NullableFromNode(bad.node()).has_value());

    const Xml full(R"(<p col="-1" row="4"/>)");
    EXPECT_EQ(PositionInfo::NullableFromNode(full.node()), PositionInfo(-1, 4));
    EXPECT_EQ(PositionInfo(full.node()), PositionInfo(-1, 4));
}

TEST(PositionInfoTest, SavesColThenRow) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("pos");
    PositionInfo(3, -7).Save(element);
    EXPECT_STREQ(element.first_attribute().name(), "col");
    EXPECT_EQ(PositionInfo::FromNode(element), PositionInfo(3, -7));
}

TEST(PositionInfoTest, NeighboursAreOrthogonal) {
    // The distance is |2-1| + |2-1| = 2, so a diagonal cell is not nearby; only the cell at
    // distance 1 passes, and the position itself, at distance 0, does not.
    EXPECT_EQ(PositionInfo(1, 1).DistanceTo({2, 2}), 2);
    EXPECT_FALSE(PositionInfo(1, 1).IsValidNearby({2, 2}));
    EXPECT_TRUE(PositionInfo(1, 1).IsValidNearby({1, 2}));
    EXPECT_FALSE(PositionInfo(1, 1).IsValidNearby({1, 1}));
    // Positions read as missing are far from everything, without overflow.
    EXPECT_GT(PositionInfo(PositionInfo::Missing, 0).DistanceTo({5, 0}), 1);
}

TEST(PositionInfoTest, HashShiftsTheColumnByTheRow) {
    EXPECT_EQ(PositionInfo(3, 0).GetHashCode(), 3 << 16);
    EXPECT_EQ(PositionInfo(0, 5).GetHashCode(), 0);
    // The row undoes the 16-bit shift here: 1 << 16 brought back down by 16 bits is 1 again.
    EXPECT_EQ(PositionInfo(1, 16).GetHashCode(), 1);
    // Colliding hashes still keep the positions apart.
    const std::unordered_set<PositionInfo> set{{0, 1}, {0, 2}, {0, 1}};
    EXPECT_EQ(set.size(), 2u);
}

// Declared only in this test, so the operators and the conversion must accept it by its x and y
// members, not by name.
struct CellVector {
    int x = 0;
    int y = 0;
};

TEST(PositionInfoTest, IntegerVectorsMoveAndConvert) {
    EXPECT_EQ(PositionInfo(2, 3) + (CellVector{1, -1}), PositionInfo(3, 2));
    EXPECT_EQ(PositionInfo(2, 3) - (CellVector{1, -1}), PositionInfo(1, 4));
    // A position read as missing moves in 32-bit wrap-around, without overflow.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(PositionInfo(PositionInfo::Missing, 0) + (CellVector{-1, 0}), PositionInfo(kMax, 0));
    EXPECT_EQ(PositionInfo(0, PositionInfo::Missing) - (CellVector{0, 1}), PositionInfo(0, kMax));
    // 0 minus the int minimum would be 2^31, one past the maximum, and wraps back to the minimum.
    EXPECT_EQ(PositionInfo(0, 0) - (CellVector{PositionInfo::Missing, 0}), PositionInfo(PositionInfo::Missing, 0));
    const CellVector vector = PositionInfo(4, 5);
    EXPECT_EQ(vector.x, 4);
    EXPECT_EQ(vector.y, 5);
}

TEST(PositionInfoTest, TextFormAndConversions) {
    EXPECT_EQ(PositionInfo(2, 3).ToString(), "PositionInfo (2, 3)");
    const auto [col, row] = PositionInfo(std::pair{4, 5});
    EXPECT_EQ(col, 4);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(static_cast<Engine::Vec2>(PositionInfo(4, 5)), (Engine::Vec2{4.0f, 5.0f}));
}

}  // namespace
