/*
 * Waits for an idle board, picks a move and marks it until it has to go. Update counts the delay
 * down, takes a target from HintChoice and hands it to ShowHint, which records the marked cells
 * and items so that HideCurrentHint can undo them. An interrupted frame refills the delay, unless
 * a forced hint is up. The direction arrows run on their own countdown of finished moves, set
 * going by the events Init subscribes to.
 */
#include "match/flow/hints/HintsController.h"

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "match/flow/boosters/BoosterButton.h"
#include "match/model/DirectionExtensions.h"
#include "state/boosters/BoostersController.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using namespace Tovask::Events;

namespace {

// Relies on opposite directions lying two apart in the enum's values 0 to 3: 1 becomes 3, and 3
// becomes 5 % 4 = 1.
Direction Opposite(Direction dir) { return static_cast<Direction>((static_cast<int>(dir) + 2) % 4); }

std::string DirText(std::optional<Direction> dir) { return dir ? std::string(Quenzal::Utils::EnumName(*dir)) : std::string(); }

}  // namespace

HintsController::HintsController(LevelContext& level, const State::LevelHintsInfo* info, Ports ports,
                                 std::vector<BoosterHintData> boosterHints)
    : level_(&level), info_(info), ports_(std::move(ports)), boosterHints_(std::move(boosterHints)) {}

void HintsController::Init() {
    if (info_) {
        ports_.directions.Init(info_->ShowSpawnArrows, info_->ShowDestinationArrows);
    }
    if (IsHintsEnabled()) timeToShow_ = info_->HintDelay;
    // Subscribed before the early return: a forced hint has to go when a move starts, even in a
    // level without timed hints or directions.
    startMove_ = EventManager::Subscribe<Start_Move>(this, &HintsController::OnStartMove);
    if (!IsDirectionsEnabled()) return;
    movesToShowDirections_ = info_->MovesBetweenDirectionsShow;
    levelStarted_ = EventManager::Subscribe<Level_Started>(this, &HintsController::OnLevelStarted);
    finishMove_ = EventManager::Subscribe<Finish_Move>(this, &HintsController::OnFinishMove);
    extraMoves_ = EventManager::Subscribe<Level_ExtraMovesAdded>(this, &HintsController::OnExtraMoves);
}

void HintsController::Update(float deltaTime) {
    if (!IsHintsEnabled()) return;
    // The full delay is put back on each interrupted frame, so the wait runs from the first quiet
    // one. This also rearms the timer after a hint was shown or no target was found, as both leave
    // it empty.
    if (!isForced_ && ports_.isInterrupted()) {
        HideCurrentHint();
        timeToShow_ = info_->HintDelay;
        return;
    }
    if (timeToShow_) *timeToShow_ -= deltaTime;
    if (IsHintShowing() || !timeToShow_ || *timeToShow_ > 0.0f) return;
    if (auto target = choice_.Choose(level_->board, level_->cosmeticRandom))
        ShowHint(target->Pos, target->Dir, info_->ShowHintFinger);
    // Emptied even without a target, so the board is not searched again every frame; the next
    // interruption starts a new wait.
    timeToShow_.reset();
}

bool HintsController::HoldsFreePowerup(PositionInfo pos) const {
    const int cell = level_->board.GetField().CellIndexAt(pos);
    return cell >= 0 && level_->board.ContainsNonBlockedPowerup(cell);
}

void HintsController::ShowHint(PositionInfo pos, std::optional<Direction> dir, bool showFinger) {
    if (!level_->board.GetField().HasWayCell(pos)) {
        Log::TraceError(LogTag::Match, "ShowHint WayCell at " + pos.ToString() + " not found!");
        return;
    }
    // The finger goes first because StartItemHintMotion passes HasFinger() to the view as the
    // items start.
    if (showFinger) ShowFinger(pos, dir, false);
    if (HoldsFreePowerup(pos)) {
        ConfigureHintForPowerup(pos, dir);
    } else if (dir && level_->board.Finder().TryFindPossibleMatch(pos, *dir, move_)) {
        ConfigureHintForMatch(move_);
    } else {
        Log::TraceError(LogTag::Match, "ShowHint can't show hint for " + pos.ToString() + " " + DirText(dir));
    }
    for (PositionInfo cell : curHintCells_) ports_.view.ShowCellHint(cell);
}

void HintsController::ConfigureHintForMatch(const PossibleMatchData& move) {
    // The cell the item would land on is skipped, and the moved item's present cell is added last,
    // with its direction. A match of the destination and two other cells marks three: the two
    // others, then move.Pos.
    const PositionInfo destination = move.Pos + DirectionExtensions::GetOffset(move.Dir);
    for (PositionInfo cell : move.Match) {
        if (cell == destination) continue;
        curHintCells_.push_back(cell);
        StartItemHintMotion(cell, std::nullopt);
    }
    curHintCells_.push_back(move.Pos);
    StartItemHintMotion(move.Pos, move.Dir);
}

void HintsController::ConfigureHintForPowerup(PositionInfo pos, std::optional<Direction> dir) {
    curHintCells_.push_back(pos);
    StartItemHintMotion(pos, dir);
    if (dir) {
        const PositionInfo other = pos + DirectionExtensions::GetOffset(*dir);
        if (HoldsFreePowerup(other)) {
            curHintCells_.push_back(other);
            StartItemHintMotion(other, Opposite(*dir));
            ports_.view.PlayComboHintFx(pos, *dir);
            return;
        }
    }
    ports_.view.PlayPowerupHintFx(pos);
}

void HintsController::StartItemHintMotion(PositionInfo pos, std::optional<Direction> dir) {
    const ItemHandle handle = level_->board.ItemHandleAt(pos);
    const FieldItem* item = level_->board.Item(handle);
    if (item == nullptr || !item->IsColourItem) return;
    ports_.view.StartItemHint(handle, dir, HasFinger());
    curHintItems_.push_back(handle);
}

// An item may have left the board since the hint began, so each handle is looked up again before
// the view is told to stop it.
void HintsController::HideCurrentHint() {
    for (ItemHandle item : curHintItems_)
        if (level_->board.Item(item) != nullptr) ports_.view.StopItemHint(item);
    for (PositionInfo cell : curHintCells_) ports_.view.HideCellHint(cell);
    ports_.view.StopHintFx();
    HideFinger();
    isForced_ = false;
    curHintItems_.clear();
    curHintCells_.clear();
}

void HintsController::ForceShowHint(PositionInfo pos, std::optional<Direction> dir, bool showFinger) {
    HideCurrentHint();
    ShowHint(pos, dir, showFinger);
    // Set after HideCurrentHint, which clears the flag. The empty timer keeps an automatic hint
    // from following the forced one.
    isForced_ = true;
    timeToShow_.reset();
}

void HintsController::ShowFinger(PositionInfo overCell, std::optional<Direction> dir, bool isForced) {
    if (isForced) isForced_ = true;
    // The option's presence is enough, whatever its text. A withheld finger leaves fingerPos_
    // unset, but a forced call has already set isForced_.
    if (!ports_.view.HasFinger() || ports_.tutorial.TryGetStepOption("dont_show_hint_finger")) return;
    fingerPos_ = overCell;
    ports_.view.ShowFinger(overCell, dir);
}

void HintsController::HideFinger() {
    if (!ports_.view.HasFinger()) return;
    fingerPos_.reset();
    ports_.view.HideFinger();
}

void HintsController::ForceShowDirections() {
    ports_.directions.ShowDirections();
    // Restarts the count whoever asked for the arrows. With 3 moves between shows they play at the
    // level's start and again after the third finished move, when the count reaches 0.
    if (info_) movesToShowDirections_ = info_->MovesBetweenDirectionsShow;
}

void HintsController::TryShowDirections() {
    if (movesToShowDirections_ && *movesToShowDirections_ <= 0) ForceShowDirections();
}

void HintsController::TryShowBoosterHint() {
    const MovesCounter& moves = level_->moves;
    const int movesLeft = moves.IsInfinityMoves() ? 0 : moves.Value();
    const auto usable = [](State::BoosterName booster) {
        const auto* stock = State::BoostersController::Instance();
        return stock && stock->IsBoosterOpened(booster) && BoosterButton::TryFind(booster) != nullptr;
    };
    // The button is used without a null check, so ChooseBoosterHint has to return a booster that
    // `usable` accepted.
    if (auto booster = ChooseBoosterHint(boosterHints_, movesLeft, level_->goals, usable))
        BoosterButton::TryFind(*booster)->ShowHint();
}

void HintsController::OnStartMove(const Start_Move&) {
    HideCurrentHint();
    BoosterButton::HideAllHints();
}

void HintsController::OnLevelStarted(const Level_Started&) {
    movesToShowDirections_ = 0;
    TryShowDirections();
}

void HintsController::OnFinishMove(const Finish_Move&) {
    if (movesToShowDirections_) --*movesToShowDirections_;
    TryShowDirections();
    TryShowBoosterHint();
}

void HintsController::OnExtraMoves(const Level_ExtraMovesAdded&) { BoosterButton::HideAllHints(); }

}  // namespace Velmoran::Game::Match
