/*
 * Checks the loading of board layouts, blockers and item kinds. Fields and blockers are built with
 * an id and then filled by Load, while simpler records go through LoadRecord. Much of the interest
 * lies in incomplete input: some partial coordinates are dropped, others are kept with a marker,
 * and a missing id on a spawned blocker stops the load.
 */
#include "state/defs/field/LevelFieldInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "state/defs/field/AnomalyInfo.h"
#include "state/defs/field/FieldItemInfo.h"
#include "tests/state/defs/XmlText.h"

namespace {

using namespace Velmoran::State;
using Common::PositionInfo;
using Testing::LoadRecord;
using Testing::XmlText;
using Velmoran::Game::Match::Direction;

TEST(FieldRecordsTest, CellsReadGravityInAnyCaseAndPortalsOnlyWithBothCoordinates) {
    // The four cells cover no gravity, lower-case gravity, a full portal, and an unknown gravity
    // with half a portal.
    XmlText xml(R"(<field id="f" cols="9" rows="10">
        <cell col="2" row="0"/>
        <cell col="2" row="1" gravity="up"/>
        <cell col="2" row="5"><portal col="2" row="3"/></cell>
        <cell col="3" row="5" gravity="sideways"><portal col="2"/></cell>
        <spawn col="2" row="9"/><spawn col="3"/>
        <destination col="0" row="0"/>
      </field>)");
    LevelFieldInfo field("f");
    field.Load(xml.node());
    EXPECT_EQ(field.Cols, 9);
    EXPECT_EQ(field.Rows, 10);
    ASSERT_EQ(field.Cells.size(), 4u);
    EXPECT_EQ(field.Cells[0].Pos, PositionInfo(2, 0));
    // Without a gravity attribute a cell pulls down.
    EXPECT_EQ(field.Cells[0].Gravity, Direction::DOWN);
    EXPECT_FALSE(field.Cells[0].Portal.has_value());
    EXPECT_EQ(field.Cells[1].Gravity, Direction::UP);
    // The optional is compared with a plain position, which is false for an empty optional, so
    // this also checks that the portal exists.
    EXPECT_EQ(field.Cells[2].Portal, PositionInfo(2, 3));
    // "sideways" is no known direction and falls back to DOWN without an error.
    EXPECT_EQ(field.Cells[3].Gravity, Direction::DOWN);
    // The portal has a column but no row, so it is dropped as a whole.
    EXPECT_FALSE(field.Cells[3].Portal.has_value());
    ASSERT_EQ(field.Spawns.size(), 2u);
    // A spawn treats the same gap differently: it stays in the list with the row marked as
    // Missing.
    EXPECT_EQ(field.Spawns[1], PositionInfo(3, PositionInfo::Missing));
    EXPECT_EQ(field.Destinations, (std::vector<PositionInfo>{{0, 0}}));
}

TEST(FieldRecordsTest, BlockerKindsAndTheirSpreading) {
    // The two nested elements share an id, and both must be kept, since they form a list and not a
    // dictionary.
    XmlText xml(R"(<anomaly id="item_yarn_ball" can_contain_item="TRUE" is_item_locker="true" is_cell_locker="false"
        is_delivery_target="true" spawn_item_id="yarn_ball" spawn_cell_anomaly_id="cell_yarn" break_order="3">
        <spawn_cell_anomaly id="cell_yarn" delay="0.1" col="1" row="0"/>
        <spawn_cell_anomaly id="cell_yarn" col="1"/>
      </anomaly>)");
    AnomalyInfo anomaly("item_yarn_ball");
    anomaly.Load(xml.node());
    EXPECT_EQ(anomaly.Id, "item_yarn_ball");
    EXPECT_EQ(anomaly.BreakOrder, 3);
    EXPECT_TRUE(anomaly.CanContainItem);
    EXPECT_TRUE(anomaly.IsItemLocker);
    // The attribute is present with the value "false", so it is the value that counts and not the
    // presence.
    EXPECT_FALSE(anomaly.IsCellLocker);
    EXPECT_TRUE(anomaly.IsDeliveryTarget);
    EXPECT_EQ(anomaly.SpawnItemId, "yarn_ball");
    EXPECT_EQ(anomaly.SpawnCellAnomalyId, "cell_yarn");
    ASSERT_EQ(anomaly.SpawnCellAnomalies.size(), 2u);
    // The 0.1 has no exact float form, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(anomaly.SpawnCellAnomalies[0].Delay, 0.1f);
    EXPECT_EQ(anomaly.SpawnCellAnomalies[0].Offset, PositionInfo(1, 0));
    // As with portals, an offset needs both coordinates; the second element has just a column.
    EXPECT_FALSE(anomaly.SpawnCellAnomalies[1].Offset.has_value());

    XmlText noId(R"(<anomaly id="a"><spawn_cell_anomaly delay="1"/></anomaly>)");
    // The outer blocker has its id, so the throw comes from the nested element that lacks one.
    EXPECT_THROW(AnomalyInfo("a").Load(noId.node()), std::exception);

    const auto plain = LoadRecord<AnomalyInfo>(R"(<anomaly id="cell_ice"/>)");
    // A single check for four flags: one that defaulted to true would make the whole expression
    // true.
    EXPECT_FALSE(plain.CanContainItem || plain.IsItemLocker || plain.IsCellLocker || plain.IsDeliveryTarget);
    EXPECT_TRUE(plain.SpawnCellAnomalies.empty());
}

TEST(FieldRecordsTest, ItemKinds) {
    const auto cake = LoadRecord<FieldItemInfo>(R"(<item id="cake" embedded_anomaly="item_cake"/>)");
    EXPECT_EQ(cake.Id, "cake");
    EXPECT_FALSE(cake.CanAppearInBowler);
    EXPECT_EQ(cake.EmbeddedAnomaly, "item_cake");
    // Blanks around the value are tolerated.
    EXPECT_TRUE(LoadRecord<FieldItemInfo>(R"(<item id="apple" can_appear_in_bowler=" true "/>)").CanAppearInBowler);
}

}  // namespace
