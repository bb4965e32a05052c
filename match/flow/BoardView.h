#pragma once
#include <span>

#include "match/flow/GoalFlightOrder.h"
#include "match/flow/LevelSound.h"
#include "match/model/Board.h"
#include "match/model/FieldItem.h"
#include "match/model/ItemHandle.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// What the level shows. The flow tells the view what it decided and never
// reads anything back: each call starts a cosmetic effect and returns at
// once, or returns the seconds the flow waits before it goes on. A view
// answers those durations from the timing profile, so the same seed and
// actions play the same level with or without pictures. Items are named by
// their handle or by the cell they stand in; the board may be read, never
// changed.
class BoardView {
public:
    using PositionInfo = State::Common::PositionInfo;

    virtual ~BoardView() = default;

    // The board: its start fill stands, every item in its cell.
    virtual void ShowBoard(const Board& board) = 0;
    // The item of a cell was replaced at once (a placed powerup, a fresh fill).
    virtual void RefreshCell(PositionInfo pos) = 0;
    // Frames sublevel `index` at once, or moves there over `duration` seconds.
    virtual void FocusOnSublevel(int index, float duration) = 0;
    // Pans from the last sublevel to the first, `stepDuration` per sublevel.
    virtual void ShowAllSublevels(int count, float stepDuration) = 0;

    // Plays one item's recorded path, each step taking `stepDuration`.
    virtual void PlayItemPath(ItemHandle handle, const FieldItem& item, float stepDuration) = 0;
    // The items around a match are pushed away from its cells.
    virtual void ApplyForcesForMatch(std::span<const PositionInfo> matched) = 0;
    virtual void ShowImpactFx(PositionInfo pos) = 0;
    // A cleared item plays its match effect after `delay`.
    virtual void ShowMatchFx(ItemHandle item, PositionInfo from, float delay) = 0;
    // An item or a broken cell blocker flies into its goal slot along the
    // order's timeline; returns the seconds from now until it lands.
    virtual float FlyToGoal(const GoalFlightOrder& order) = 0;
    // A cleared item no goal takes fades out; returns its effect's seconds.
    virtual float HideItem(ItemHandle item, PositionInfo from) = 0;

    // The goal panel: a slot's visible count; `completed` when it reached 0.
    virtual void ShowGoalCount(int slot, int visibleCount, bool completed) = 0;
    // The moves counter: its value, hidden for unlimited moves; the
    // low-moves warning on or off.
    virtual void ShowMoves(int value, bool unlimited) = 0;
    virtual void ShowMovesWarning(bool on) = 0;
    virtual void PlaySound(LevelSound sound) = 0;
    // Loads a sound ahead of its first playing.
    virtual void PreloadSound(LevelSound sound) = 0;

    // Banners and panels; the returned seconds are what the flow waits.
    virtual float ShowStartupBanner() = 0;
    // A press ended the goals banner early: it goes at once.
    virtual void SkipStartupBanner() = 0;
    virtual float ShowNoMovesBanner() = 0;
    // The win overlay: the seconds of its opening.
    virtual float ShowFinalOverlay() = 0;
    virtual void ShowTapToSkip() = 0;
    virtual void HideFinalOverlay() = 0;
    virtual void ShowMoneyPanel() = 0;
    virtual void ShowGoalsPanel() = 0;
    virtual void AnimateFakeGoldChange(int change) = 0;
};

}  // namespace Velmoran::Game::Match
