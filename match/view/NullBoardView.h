/*
 * Answers six view interfaces with one object that draws nothing. Commands have empty bodies and
 * keep none of their arguments. Calls that return a duration take it from the timing profile, or
 * from the order in the case of a goal flight, so code that waits for the answer waits as long as
 * the profile says. The remaining queries return constants. A method added here that returns a
 * time should follow the same rule, since a plain 0 would shorten the level's waits.
 */
#pragma once
#include <limits>

#include "match/flow/BoardView.h"
#include "match/flow/boosters/IBoosterView.h"
#include "match/flow/hints/IDirectionsView.h"
#include "match/flow/hints/IHintView.h"
#include "match/flow/input/ITouchFeedback.h"
#include "match/flow/signals/Exclamations.h"
#include "match/model/Timings.h"

namespace Velmoran::Game::Match {

// The view of a level played without pictures (tests, the road, the
// benchmark): draws nothing and answers every duration from the timing
// profile, so a level plays the same here as in the window.
class NullBoardView : public BoardView,
                      public ITouchFeedback,
                      public IBoosterView,
                      public IHintView,
                      public IDirectionsView,
                      public IExclamationsView {
public:
    using PositionInfo = State::Common::PositionInfo;

    // The profile is copied, so later changes to the caller's object do not reach this view.
    // Without an argument a default-built Timings is used.
    explicit NullBoardView(const Timings& timings = {}) : timings_(timings) {}

    // No reference to the board is kept, so the view puts no demand on how long the board lives.
    void ShowBoard(const Board&) override {}
    void RefreshCell(PositionInfo) override {}
    // The duration comes in as an argument and nothing is returned: the caller already knows how
    // long to wait.
    void FocusOnSublevel(int, float) override {}
    void ShowAllSublevels(int, float) override {}
    void PlayItemPath(ItemHandle, const FieldItem&, float) override {}
    void ApplyForcesForMatch(std::span<const PositionInfo>) override {}
    void ShowImpactFx(PositionInfo) override {}
    void ShowMatchFx(ItemHandle, PositionInfo, float) override {}
    // The flight starts after its delay and ends with its final hold.
    float FlyToGoal(const GoalFlightOrder& order) override { return order.Timing.Total(); }
    // The time is the same for every item and cell, and it is returned although nothing is hidden.
    float HideItem(ItemHandle, PositionInfo) override { return timings_.ItemHide; }
    // Counts and moves are dropped, not recorded, so they cannot be read back from this view.
    void ShowGoalCount(int, int, bool) override {}
    void ShowMoves(int, bool) override {}
    void ShowMovesWarning(bool) override {}
    void PlaySound(LevelSound) override {}
    void PreloadSound(LevelSound) override {}
    float ShowStartupBanner() override { return timings_.StartupBanner; }
    // Skipping changes nothing here: the length that ShowStartupBanner returned has already been
    // given to the caller.
    void SkipStartupBanner() override {}
    float ShowNoMovesBanner() override { return timings_.NoMovesBanner; }
    // This covers only the overlay's coming in; HideFinalOverlay has no duration to give.
    float ShowFinalOverlay() override { return timings_.FinalOverlayIn; }
    void ShowTapToSkip() override {}
    void HideFinalOverlay() override {}
    void ShowMoneyPanel() override {}
    void ShowGoalsPanel() override {}
    void AnimateFakeGoldChange(int) override {}

    // Touches.
    void ShowSelectionFrame(PositionInfo) override {}
    void HideSelectionFrame() override {}
    void ShowSelectedLook(ItemHandle) override {}
    void ShowPlainLook(ItemHandle) override {}
    void ShowTapFx(PositionInfo) override {}
    void ShowSwapFx(PositionInfo, Direction) override {}
    void PlayMissTap(PositionInfo) override {}
    void PlayNoMatch(ItemHandle) override {}
    // The timeline is handed in by the caller, so this needs no duration of its own to report.
    void PlayMissSwap(ItemHandle, PositionInfo, ItemHandle, PositionInfo, const ItemMotion::MissSwapTimeline&) override {}
    void PushItem(ItemHandle, Engine::Vec2, float) override {}

    // Boosters.
    void ShowOverlay() override {}
    void HideOverlay() override {}
    void InstantHideOverlay() override {}
    void ShowTip(State::BoosterName) override {}
    void HideTip() override {}
    // Reports success for every booster although nothing is prepared; PlayUseAnimation likewise
    // has a duration for any cell.
    bool PrepareUseAnimation(State::BoosterName) override { return true; }
    void FinishUseAnimation() override {}
    // One delay serves all boosters, as neither the name given to PrepareUseAnimation nor the cell
    // is looked at.
    float PlayUseAnimation(PositionInfo) override { return timings_.BoosterApplicationDelay; }

    // Hints and arrows; no finger.
    void StartItemHint(ItemHandle, std::optional<Direction>, bool) override {}
    void StopItemHint(ItemHandle) override {}
    void ShowCellHint(PositionInfo) override {}
    void HideCellHint(PositionInfo) override {}
    void PlayPowerupHintFx(PositionInfo) override {}
    void PlayComboHintFx(PositionInfo, Direction) override {}
    void StopHintFx() override {}
    // Agrees with the empty ShowFinger and HideFinger below, which have no effect if called
    // anyway.
    bool HasFinger() const override { return false; }
    void ShowFinger(PositionInfo, std::optional<Direction>) override {}
    void HideFinger() override {}
    // The arrows are not built and the field is not kept, so the visibility calls and PlayArrow
    // have nothing to act on.
    void BuildArrows(const Field&) override {}
    void SetSpawnsVisible(bool) override {}
    void SetDestinationsVisible(bool) override {}
    void PlayArrow(PositionInfo) override {}
    void PushItemAlongFall(ItemHandle, Direction) override {}

    // Praise: a pop-up for every tier, none of them drawn.
    int PopupCount() const override { return std::numeric_limits<int>::max(); }
    // Any tier is accepted, in line with PopupCount, whose limit lies above every index an int can
    // usefully hold.
    void ShowPopup(int) override {}

private:
    // The only state of the view, set in the constructor and only read afterwards, so repeated
    // calls get the same durations.
    Timings timings_;
};

}  // namespace Velmoran::Game::Match
