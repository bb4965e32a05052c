/*
 * Tests how hints look, by reading the list of things drawn instead of the view's own state. The
 * first fixture starts a real level and waits until it expects a move; its tests then let the idle
 * delay pass or force a hint, and compare the drawn pictures, tiles, finger and ring with the
 * cells they belong to. The second fixture calls the hint view directly on a small drawn board, to
 * check where the effects lie and what happens at positions that have nothing to show.
 */
#include "match/view/HintView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/GameScenes.h"
#include "match/flow/LevelStarter.h"
#include "match/model/DirectionExtensions.h"
#include "match/model/PossibleMatchData.h"
#include "match/level/LevelScene.h"
#include "match/view/HintFinger.h"
#include "match/view/ItemView.h"
#include "match/view/LevelBoardView.h"
#include "platform/GameObject.h"
#include "platform/render/DrawList.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"
#include "tests/support/match/TestBoard.h"
#include "tests/match/view/DrawnTestBoard.h"
#include "tests/support/EngineTest.h"
#include "tests/match/flow/RunningLevel.h"

namespace {

using namespace Velmoran::Game::Match;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Velmoran::State::Common::PositionInfo;

constexpr uint32_t kSeed = 20261226;

// A shipped level whose hints show the finger, drawn by the board view
// through the null render port and idle on the virtual clock.
class HintViewTest : public Testing::EngineTest {
protected:
    HintViewTest() {
        Velmoran::RegisterGameScenes({.consentScreen = {},
                                      .titleScreen = {},
                                      .soundObjects = {},
                                      .levelScene = LevelSceneBuilder({.seed = kSeed, .windowed = true})});
        Container::TryCreate();
        Velmoran::State::LevelController::Instance()->StartLevel("level_002_01", true, {},
                                                                 Velmoran::State::LoadingMode::Tip);
        // Waits at most 3600 frames, a minute at 60 a second. If the level never gets there the
        // constructor still returns, so each test first asserts Waiting().
        for (int frame = 0; frame < 60 * 60 && !Waiting(); ++frame) Frames(1);
    }
    ~HintViewTest() override { Container::Destroy(); }

    // Checks for a running level first, since there may be none while the level is loading.
    static bool Waiting() { return Testing::RunningLevel() && Testing::RunningLevel()->IsWaitingForMove(); }
    // This and the two accessors below dereference without a check, so they may be used only once
    // Waiting() has held.
    static LevelStarter& Level() { return *Testing::RunningLevel(); }
    static Board& GetBoard() { return *Level().GetBoard(); }
    static HintsController& Hints() { return *Level().Hints(); }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    // Where a cell's centre is in the world.
    static Engine::Vec2 CellCentre(PositionInfo pos) {
        // Cell positions are relative to the board, so the board object's place in the world is
        // passed as the origin.
        const Engine::Vec3 origin = Engine::FindObjectByName("Board")->Position();
        return GetBoard().GetField().GetCellWorldPos(pos, {origin.x, origin.y});
    }

    static bool ItemPicture(const Engine::DrawItem& d) {
        return d.kind == Engine::DrawItem::Kind::Sprite && d.sprite.starts_with("items/");
    }

    // The item's picture drawn nearest to its cell's centre (it may lean out).
    static const Engine::DrawItem* PictureAt(const Engine::DrawList& drawn, PositionInfo pos) {
        const Engine::Vec2 centre = CellCentre(pos);
        const Engine::DrawItem* nearest = nullptr;
        // Starting from half a cell makes this the search limit: a picture that far away or
        // farther is not taken, and a cell without a near one gives null. The pointer returned
        // leads into `drawn` and is valid only as long as that list.
        float best = Field::CellSize / 2;
        for (const Engine::DrawItem& d : drawn.Items()) {
            if (!ItemPicture(d)) continue;
            const Engine::Vec2 at = d.worldRect.Center();
            const float distance = std::hypot(at.x - centre.x, at.y - centre.y);
            if (distance < best) best = distance, nearest = &d;
        }
        return nearest;
    }

    // Where the finger is drawn, if it is.
    static std::optional<Engine::Vec2> FingerAt() {
        // The centre is copied out, because the list ends with this call.
        const Engine::DrawList drawn = Engine::BuildDrawList();
        const Engine::DrawItem* finger = drawn.Find("HintFinger");
        return finger ? std::optional(finger->worldRect.Center()) : std::nullopt;
    }

    static int Drawn(const Engine::DrawList& drawn, const std::string& sprite) {
        int count = 0;
        for (const Engine::DrawItem& d : drawn.Items()) count += d.sprite == sprite;
        return count;
    }

    // The items drawn larger or above the others than a resting one is.
    static int LiftedItems(const Engine::DrawList& drawn) {
        // Either sign is enough, and an item showing both counts once. The 1e-4 keeps rounding in
        // the width from counting as a swell.
        int lifted = 0;
        for (const Engine::DrawItem& d : drawn.Items())
            if (ItemPicture(d))
                lifted += d.worldRect.width > ItemView::BodySize + 1e-4f || d.order >= HintView::HintAddSortingOrder;
        return lifted;
    }

    // The way the item at `pos` leans out of its cell, if it does by more than `least`.
    static std::optional<Direction> Lean(const Engine::DrawList& drawn, PositionInfo pos, float least) {
        // Gives nothing when no picture is near or the shift is under `least`; otherwise the
        // longer axis decides. With `least` at 0.05, a shift of (0.15, 0.01) is about 0.1503 long
        // and gives RIGHT.
        const Engine::DrawItem* picture = PictureAt(drawn, pos);
        if (picture == nullptr) return std::nullopt;
        const Engine::Vec2 shift = picture->worldRect.Center() - CellCentre(pos);
        if (std::hypot(shift.x, shift.y) < least) return std::nullopt;
        if (std::abs(shift.x) > std::abs(shift.y)) return shift.x > 0 ? Direction::RIGHT : Direction::LEFT;
        return shift.y > 0 ? Direction::UP : Direction::DOWN;
    }
};

TEST_F(HintViewTest, AfterTheIdleDelayTheHintedItemsPulseAndLeanAndTheSwapPutsThemBackInTheirCells) {
    ASSERT_TRUE(Waiting());
    // The two waits bracket the idle delay: no hint at 6.8 s, a hint by 7.3 s.
    Seconds(6.8);
    EXPECT_EQ(LiftedItems(Engine::BuildDrawList()), 0) << "nothing hinted before the delay";
    EXPECT_EQ(Drawn(Engine::BuildDrawList(), "cell/hint"), 0);
    Seconds(0.5);
    const std::vector<PositionInfo> hinted = Hints().CurHintCells();
    ASSERT_GE(hinted.size(), 3u);

    // Partway into the pulse: every hinted item swells above the others, the
    // moved one (the last) leans towards its swap, the tiles glow and the
    // finger shows over the moved one.
    const Engine::DrawList drawn = Engine::BuildDrawList();
    // Width and order are checked apart here, since LiftedItems accepts either one alone.
    for (PositionInfo pos : hinted) {
        const Engine::DrawItem* picture = PictureAt(drawn, pos);
        ASSERT_NE(picture, nullptr) << pos.ToString();
        EXPECT_GT(picture->worldRect.width, ItemView::BodySize * 1.05f) << pos.ToString();
        EXPECT_GE(picture->order, HintView::HintAddSortingOrder) << pos.ToString();
    }
    EXPECT_EQ(LiftedItems(drawn), static_cast<int>(hinted.size())) << "only the hinted items";
    EXPECT_EQ(Drawn(drawn, "cell/hint"), static_cast<int>(hinted.size()));
    const PositionInfo moved = hinted.back();
    const std::optional<Direction> lean = Lean(drawn, moved, 0.05f);
    ASSERT_TRUE(lean.has_value()) << "the moved item leans";
    // The direction is read from the picture and then given to the match finder, so a lean towards
    // a swap that matches nothing would fail.
    PossibleMatchData move;
    EXPECT_TRUE(GetBoard().Finder().TryFindPossibleMatch(moved, *lean, move)) << "towards its swap";
    // Stops before the last cell, which is the moved one and has to lean.
    for (std::size_t i = 0; i + 1 < hinted.size(); ++i) EXPECT_FALSE(Lean(drawn, hinted[i], 0.02f)) << "only pulses";
    const Engine::DrawItem* finger = drawn.Find("HintFinger");
    ASSERT_NE(finger, nullptr);
    const Engine::Vec2 fingerAt = finger->worldRect.Center();
    EXPECT_LT(std::hypot(fingerAt.x - CellCentre(moved).x, fingerAt.y - CellCentre(moved).y), Field::CellSize * 1.5f);

    // The player makes the hinted swap: the hint stops at once.
    const Field& field = GetBoard().GetField();
    // Makes the swap the picture pointed to, from the moved cell to its neighbour one step along
    // the lean.
    Level().HandleSwap(field.CellIndexAt(moved), field.CellIndexAt(moved + DirectionExtensions::GetOffset(*lean)));
    // One frame is all the hint gets to disappear, long before the move itself is over.
    Frames(1);
    const Engine::DrawList swapped = Engine::BuildDrawList();
    EXPECT_EQ(LiftedItems(swapped), 0);
    EXPECT_EQ(Drawn(swapped, "cell/hint"), 0);
    EXPECT_EQ(swapped.Find("HintFinger"), nullptr);

    // Once the move is over every item rests in its cell at its size.
    ASSERT_TRUE(runtime().RunUntilIdle(600));
    Frames(2);
    const Engine::DrawList settled = Engine::BuildDrawList();
    for (const WayCell& cell : field.AllWayCells()) {
        // A cell may be left without an item after the move, and then has no picture to check.
        if (GetBoard().Item(cell.CurrentItem) == nullptr) continue;
        const Engine::DrawItem* picture = PictureAt(settled, cell.Pos);
        ASSERT_NE(picture, nullptr) << cell.Pos.ToString();
        EXPECT_FLOAT_EQ(picture->worldRect.width, ItemView::BodySize) << cell.Pos.ToString();
        EXPECT_FALSE(Lean(settled, cell.Pos, 0.02f)) << cell.Pos.ToString();
    }
    EXPECT_EQ(LiftedItems(settled), 0);
}

// A tutorial's hint shows the finger swiping along the swap until the hint
// is taken down; a hint without a direction taps.
TEST_F(HintViewTest, TheFingerOfAForcedHintSwipesAlongTheSwapAndHidesWithTheHint) {
    ASSERT_TRUE(Waiting());
    std::vector<PossibleMatchData> moves;
    GetBoard().Finder().FindAllPossibleMatches(moves);
    ASSERT_FALSE(moves.empty());
    const PossibleMatchData move = moves.front();
    // A forced hint does not wait for the idle delay: the finger is looked for two frames later.
    Hints().ForceShowHint(move.Pos, move.Dir, true);
    Frames(2);
    const std::optional<Engine::Vec2> from = FingerAt();
    ASSERT_TRUE(from.has_value());
    Seconds(0.5);
    const std::optional<Engine::Vec2> to = FingerAt();
    ASSERT_TRUE(to.has_value());
    // The product with the step measures movement along the swap only. For a step of (1, 0), a
    // sweep of (0.9, 0.1) counts as 0.9, and a finger going the wrong way gives a negative number.
    const Engine::Vec2 swept = *to - *from;
    const Offset step = DirectionExtensions::GetOffset(move.Dir);
    EXPECT_GT(swept.x * static_cast<float>(step.x) + swept.y * static_cast<float>(step.y), Field::CellSize * 0.8f);
    // Well past the time an idle hint needs to appear, so the finger is seen to outlast a single
    // swipe.
    Seconds(10);
    EXPECT_TRUE(FingerAt().has_value()) << "a forced hint stays";

    Hints().HideCurrentHint();
    Frames(1);
    EXPECT_FALSE(FingerAt().has_value());

    // The same cell as the swipe, so the tap must appear where the swipe was first seen.
    Hints().ShowFinger(move.Pos, std::nullopt, true);
    Frames(2);
    const std::optional<Engine::Vec2> tap = FingerAt();
    ASSERT_TRUE(tap.has_value());
    EXPECT_LT(std::hypot(tap->x - from->x, tap->y - from->y), 0.01f) << "over the cell";
    Hints().HideFinger();
    Frames(1);
    EXPECT_FALSE(FingerAt().has_value());
}

// A powerup standing on the board: its hint pulses it under a ring over its
// cell, gone with the hint.
TEST_F(HintViewTest, APowerupsHintPulsesItUnderARingOverItsCell) {
    ASSERT_TRUE(Waiting());
    const auto powerup = [] {
        // Returns the first cell with a powerup that is not blocked, or nothing; it looks at the
        // board anew on each call.
        for (int cell : GetBoard().GetField().CurWayCells())
            if (GetBoard().ContainsNonBlockedPowerup(cell)) return std::optional(GetBoard().GetField().Cell(cell).Pos);
        return std::optional<PositionInfo>();
    };
    // Plays on until a powerup appears, for at most 30 moves, and stops early if the level no
    // longer waits for a move. The assertion after the loop tells which of these ended it.
    for (int move = 0; move < 30 && !powerup() && Waiting(); ++move) {
        ASSERT_TRUE(Level().PlayFirstPossibleMove());
        ASSERT_TRUE(runtime().RunUntilIdle(600));
        Frames(2);
    }
    const std::optional<PositionInfo> at = powerup();
    ASSERT_TRUE(at.has_value()) << "the moves made a powerup";
    Hints().ForceShowHint(*at, std::nullopt, false);
    Frames(2);
    {
        const Engine::DrawList drawn = Engine::BuildDrawList();
        const Engine::DrawItem* ring = drawn.Find("PowerupHintFx");
        ASSERT_NE(ring, nullptr);
        EXPECT_LT(std::hypot(ring->worldRect.Center().x - CellCentre(*at).x, ring->worldRect.Center().y - CellCentre(*at).y),
                  0.01f);
        // The hint has no direction, so just the one item may be lifted.
        EXPECT_EQ(LiftedItems(drawn), 1) << "the powerup pulses under it";
    }
    Hints().HideCurrentHint();
    Frames(1);
    // IndexOf gives a number, so a temporary list will do; a pointer from Find would need the list
    // kept.
    EXPECT_EQ(Engine::BuildDrawList().IndexOf("PowerupHintFx"), -1);
    EXPECT_EQ(LiftedItems(Engine::BuildDrawList()), 0);
}

// The hint's effects on a small board of the view's own, a bomb over a rocket.
class HintEffectsTest : public Testing::EngineTest {
protected:
    // Where the effect object is drawn and how it is turned, if it is drawn.
    struct Shown {
        // Plain copies of the drawn values, which stay usable after the draw list they came from
        // is gone.
        Engine::Vec2 centre;
        float rotation;
    };
    static std::optional<Shown> Drawn(const char* object) {
        const Engine::DrawList drawn = Engine::BuildDrawList();
        const Engine::DrawItem* fx = drawn.Find(object);
        if (fx == nullptr) return std::nullopt;
        return Shown{fx->worldRect.Center(), fx->rotation};
    }
    Engine::Vec2 CellCentre(PositionInfo pos) {
        const Engine::Vec3 origin = boardView.BoardObject()->Position();
        return test.board().GetField().GetCellWorldPos(pos, {origin.x, origin.y});
    }

    // The first row of text is the top one: the bomb `b` stands at {1, 1} and the rocket `h` below
    // it at {1, 0}.
    Testing::DrawnTestBoard drawn{{"ABC",
                                   "CbA",
                                   "AhB"}};
    // These references and the hint view are bound to parts of `drawn`, so it has to be declared
    // first.
    Testing::TestBoard& test = drawn.test;
    LevelBoardView& boardView = drawn.view;
    HintView view{boardView};
};

TEST_F(HintEffectsTest, TheComboLensLiesHalfwayAlongTheSwapTurnedWithItAndTheRingOnTheLonePowerup) {
    const float half = Field::CellSize / 2;
    struct Case {
        PositionInfo pos;
        Direction dir;
        Engine::Vec2 offset;
        float rotation;
    };
    // The first two cases are the same swap seen from its two ends: the lens lies at the same
    // point between the cells, but is turned 270 degrees for DOWN and 90 for UP. The effect is not
    // stopped between cases, so each call must also move the lens left by the one before.
    for (const Case& c : {Case{{1, 1}, Direction::DOWN, {0, -half}, 270}, Case{{1, 0}, Direction::UP, {0, half}, 90},
                          Case{{0, 1}, Direction::RIGHT, {half, 0}, 0}}) {
        view.PlayComboHintFx(c.pos, c.dir);
        Frames(1);
        const std::optional<Shown> lens = Drawn("ComboHintFx");
        ASSERT_TRUE(lens.has_value());
        const Engine::Vec2 expected = CellCentre(c.pos) + c.offset;
        EXPECT_NEAR(lens->centre.x, expected.x, 1e-3f) << c.pos.ToString();
        EXPECT_NEAR(lens->centre.y, expected.y, 1e-3f) << c.pos.ToString();
        // Adding a full turn before the remainder lets equal angles compare equal: -90 becomes
        // 270, and 450 comes back to 90.
        EXPECT_NEAR(std::fmod(lens->rotation + 360, 360), c.rotation, 0.01f) << c.pos.ToString();
    }
    view.PlayPowerupHintFx({1, 0});
    Frames(1);
    const std::optional<Shown> ring = Drawn("PowerupHintFx");
    ASSERT_TRUE(ring.has_value());
    EXPECT_NEAR(ring->centre.x, CellCentre({1, 0}).x, 1e-3f);
    EXPECT_NEAR(ring->centre.y, CellCentre({1, 0}).y, 1e-3f);

    // One call has to take down both effects, which are still showing together here.
    view.StopHintFx();
    Frames(1);
    EXPECT_FALSE(Drawn("ComboHintFx").has_value());
    EXPECT_FALSE(Drawn("PowerupHintFx").has_value());
}

TEST_F(HintEffectsTest, ACellGlowsUntilItsHintStopsAndPositionsWithoutTileOrPictureAreLeftAlone) {
    // A handle that belongs to no item on this board, so the view has no picture for it.
    const ItemHandle withoutPicture{999, 1};
    view.ShowCellHint({2, 2});
    // Lies outside the three by three board, so only {2, 2} can glow and the count below is 1.
    view.ShowCellHint({5, 5});
    view.StartItemHint(withoutPicture, Direction::UP, false);
    Frames(1);
    const auto glows = [] {
        const Engine::DrawList drawn = Engine::BuildDrawList();
        int count = 0;
        for (const Engine::DrawItem& d : drawn.Items()) count += d.sprite == "cell/hint";
        return count;
    };
    EXPECT_EQ(glows(), 1);
    view.HideCellHint({2, 2});
    // Hiding and stopping must tolerate the same missing tile and picture as showing did, without
    // logging an error.
    view.HideCellHint({5, 5});
    view.StopItemHint(withoutPicture);
    Frames(1);
    EXPECT_EQ(glows(), 0);
    EXPECT_EQ(ErrorsLogged(), 0u);
}

}  // namespace
