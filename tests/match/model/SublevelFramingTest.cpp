/*
 * Checks how the camera-like focus is worked out for a board divided into sublevels: the shift for
 * one rectangle, the focus a level opens with, the preview pan, and the switch to a given
 * sublevel. Each test builds a field from a full frame of cells plus a list of sublevel
 * rectangles, then compares the resulting targets with the shared centre plus a shift worked out
 * by hand. The board moves opposite to the room, so a room lying right of the middle gives a
 * negative x shift.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "match/model/Field.h"
#include "match/model/SublevelFraming.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Engine::Vec2;
using Velmoran::State::LevelFieldInfo;
using Velmoran::State::SublevelInfo;

class SublevelFramingTest : public Testing::EngineTest {
protected:
    static LevelFieldInfo Frame(int cols, int rows) {
        LevelFieldInfo info("f");
        info.Cols = cols;
        info.Rows = rows;
        // Fills the frame without gaps, row by row from {0, 0}, so Frame(9, 9) holds 81 cells.
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col) info.Cells.push_back({.Pos = {col, row}, .Portal = std::nullopt});
        return info;
    }
    // The expected shifts are decimal fractions that floats hold only roughly, so each axis gets a
    // small tolerance.
    static void ExpectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    }

    // Not zero, so a result that left out the centre, or counted it twice, would fail.
    const Vec2 center{1.0f, -0.5f};
    const Timings timings{};
};

// The room's middle is at column 7.5 and row 1.5, the board's at 4.5 and 4.5. Three cells apart on
// each axis gives 2.1, so a cell counts for 0.7; rows grow upwards.
TEST_F(SublevelFramingTest, ARectangleIsCentredWhereTheWholeBoardStood) {
    const LevelFieldInfo info = Frame(9, 9);
    const Field field(info, {});
    // A 3 x 3 room in the lower right corner: the board moves left and up.
    ExpectNear(SublevelFraming::GetOffsetForFocusOnRect(field, {6, 0, 3, 3}, center), center + Vec2{-2.1f, 2.1f});
    ExpectNear(SublevelFraming::GetOffsetForFocusOnRect(field, {0, 0, 9, 9}, center), center);
    // Taken literally: a rectangle spanning to the left frames left of its corner.
    ExpectNear(SublevelFraming::GetOffsetForFocusOnRect(field, {9, 0, -3, 9}, center), center + Vec2{-2.1f, 0.0f});
}

TEST_F(SublevelFramingTest, TheBoardStartsOnTheLastSublevelOnlyWhenItPreviewsSeveral) {
    const LevelFieldInfo info = Frame(9, 18);
    const std::vector<SublevelInfo> one{Testing::Sublevel(0, 9, 9, 9)};
    const std::vector<SublevelInfo> two{Testing::Sublevel(0, 9, 9, 9), Testing::Sublevel(0, 0, 9, 9)};
    const Field none(info, {}), single(info, one), pair(info, two);

    ExpectNear(SublevelFraming::StartFocus(none, center, true).Target, center);
    // The board's middle is row 9 and the room's is 13.5: 4.5 cells times 0.7 moves the board 3.15
    // down. The second room of the pair has its middle at row 4.5, hence 3.15 up.
    ExpectNear(SublevelFraming::StartFocus(single, center, true).Target, center + Vec2{0.0f, -3.15f});
    ExpectNear(SublevelFraming::StartFocus(pair, center, false).Target, center + Vec2{0.0f, -3.15f});
    ExpectNear(SublevelFraming::StartFocus(pair, center, true).Target, center + Vec2{0.0f, 3.15f});
    EXPECT_EQ(SublevelFraming::StartFocus(pair, center, true).Duration, 0.0f);
    // No preview comes back unless the flag is set and there are at least two sublevels to pan
    // between.
    EXPECT_TRUE(SublevelFraming::Preview(none, center, true, timings).empty());
    EXPECT_TRUE(SublevelFraming::Preview(single, center, true, timings).empty());
    EXPECT_TRUE(SublevelFraming::Preview(pair, center, false, timings).empty());
}

// The board starts on room 2, rests there 1.5 s, pans to 1 and to 0: 4.5 s.
TEST_F(SublevelFramingTest, ThePreviewPansFromTheLastSublevelToTheFirst) {
    const LevelFieldInfo info = Frame(3, 9);
    const std::vector<SublevelInfo> rooms{Testing::Sublevel(0, 6, 3, 3), Testing::Sublevel(0, 3, 3, 3),
                                          Testing::Sublevel(0, 0, 3, 3)};
    const Field field(info, rooms);
    const FocusMove start = SublevelFraming::StartFocus(field, center, true);
    const std::vector<FocusMove> preview = SublevelFraming::Preview(field, center, true, timings);

    ASSERT_EQ(preview.size(), 3u);
    EXPECT_EQ(preview[0].Rect, (IntRect{0, 0, 3, 3}));
    // Compared exactly: the first preview move must hold the very focus the level opened with, or
    // the board would jump as the preview begins.
    EXPECT_EQ(preview[0].Target, start.Target);
    EXPECT_EQ(preview[1].Rect, (IntRect{0, 3, 3, 3}));
    EXPECT_EQ(preview[2].Rect, (IntRect{0, 6, 3, 3}));
    float total = 0.0f;
    for (const FocusMove& move : preview) total += move.Duration;
    EXPECT_FLOAT_EQ(total, 4.5f);
}

TEST_F(SublevelFramingTest, ASwitchMovesOntoTheNextSublevelInOneAndAHalfSeconds) {
    const LevelFieldInfo info = Frame(9, 18);
    const std::vector<SublevelInfo> rooms{Testing::Sublevel(0, 9, 9, 9), Testing::Sublevel(0, 0, 9, 9)};
    const Field field(info, rooms);
    const auto move = SublevelFraming::FocusOnSublevel(field, 1, center, timings);
    ASSERT_TRUE(move.has_value());
    ExpectNear(move->Target, center + Vec2{0.0f, 3.15f});
    EXPECT_FLOAT_EQ(move->Duration, 1.5f);
    // Sublevels count from 0, so with two rooms index 2 is past the end and yields no move.
    EXPECT_FALSE(SublevelFraming::FocusOnSublevel(field, 2, center, timings).has_value());
}

}  // namespace
