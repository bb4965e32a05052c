#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "events/Subscription.h"
#include "events/records/BoardEvents.h"
#include "events/records/LevelEvents.h"
#include "match/flow/LevelContext.h"
#include "match/flow/hints/DirectionArrows.h"
#include "match/flow/hints/BoosterHint.h"
#include "match/flow/hints/HintChoice.h"
#include "match/flow/hints/IHintView.h"
#include "match/flow/input/ITutorialStep.h"
#include "state/defs/level/LevelHintsInfo.h"

namespace Velmoran::Game::Match {

// The hints of a level. Once the board has stood idle for the level's hint
// delay (idle: input not locked, no booster armed, no tutorial panel open;
// every interruption restarts the full delay) the best move is marked until
// the next move starts or play is interrupted; a tutorial may force a hint,
// which stays through interruptions. The same controller plays the direction
// arrows when the level starts and every few finished moves, and pulses a
// booster button when a booster would help near the end of the level.
class HintsController {
public:
    using PositionInfo = State::Common::PositionInfo;

    struct Ports {
        IHintView& view;
        const ITutorialStep& tutorial;
        // The level's input is locked, a booster is armed or a tutorial panel is open.
        std::function<bool()> isInterrupted;
        DirectionArrows& directions;
    };

    // `info` null: the level has no hint settings, and nothing ever shows by itself.
    HintsController(LevelContext& level, const State::LevelHintsInfo* info, Ports ports,
                    std::vector<BoosterHintData> boosterHints);
    HintsController(const HintsController&) = delete;
    HintsController& operator=(const HintsController&) = delete;

    void Init();
    // Once per frame.
    void Update(float deltaTime);

    bool IsHintsEnabled() const { return info_ && info_->HintDelay > 0.0f; }
    bool IsDirectionsEnabled() const { return info_ && info_->MovesBetweenDirectionsShow > 0; }
    bool IsHintShowing() const { return !curHintItems_.empty() || !curHintCells_.empty() || HasFinger(); }
    bool IsForcedHint() const { return isForced_; }
    bool HasFinger() const { return fingerPos_.has_value(); }
    std::optional<float> TimeToShow() const { return timeToShow_; }
    std::optional<int> MovesToShowDirections() const { return movesToShowDirections_; }
    // The cells of the hint showing, the moved item's last.
    const std::vector<PositionInfo>& CurHintCells() const { return curHintCells_; }

    // A tutorial's hint: shown at once, kept through interruptions until the
    // next move starts or another hint is forced.
    void ForceShowHint(PositionInfo pos, std::optional<Direction> dir, bool showFinger);
    void ShowFinger(PositionInfo overCell, std::optional<Direction> dir, bool isForced);
    void HideFinger();
    void ForceShowDirections();
    void HideCurrentHint();

private:
    void ShowHint(PositionInfo pos, std::optional<Direction> dir, bool showFinger);
    void ConfigureHintForMatch(const PossibleMatchData& move);
    void ConfigureHintForPowerup(PositionInfo pos, std::optional<Direction> dir);
    void StartItemHintMotion(PositionInfo pos, std::optional<Direction> dir);
    bool HoldsFreePowerup(PositionInfo pos) const;
    void TryShowDirections();
    void TryShowBoosterHint();

    void OnStartMove(const Tovask::Events::Start_Move&);
    void OnLevelStarted(const Tovask::Events::Level_Started&);
    void OnFinishMove(const Tovask::Events::Finish_Move&);
    void OnExtraMoves(const Tovask::Events::Level_ExtraMovesAdded&);

    LevelContext* level_;
    const State::LevelHintsInfo* info_;
    Ports ports_;
    std::vector<BoosterHintData> boosterHints_;
    HintChoice choice_;
    PossibleMatchData move_;

    std::optional<float> timeToShow_;
    std::optional<int> movesToShowDirections_;
    bool isForced_ = false;
    std::optional<PositionInfo> fingerPos_;
    std::vector<ItemHandle> curHintItems_;
    std::vector<PositionInfo> curHintCells_;
    Quenzal::Events::Subscription startMove_;
    Quenzal::Events::Subscription levelStarted_;
    Quenzal::Events::Subscription finishMove_;
    Quenzal::Events::Subscription extraMoves_;
};

}  // namespace Velmoran::Game::Match
