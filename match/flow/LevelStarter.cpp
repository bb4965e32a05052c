/*
 * Carries a level from the scene's first frame to its end. PostStart builds the pieces, the
 * context made from them and the flow objects that work on that context, then runs the opening
 * sequence as a routine. After that each player action passes CanMove and becomes one MoveLoop
 * routine, which holds lock_ until the board is ready again. Pieces, boosters and the automatic
 * player come in through the same few methods. Errors from building or from a running routine meet
 * in EndAfterError, where ended_ shuts the board for good.
 */
#include "match/flow/LevelStarter.h"

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/LevelEvents.h"
#include "match/flow/FlowWaits.h"
#include "match/flow/boosters/BoosterRegion.h"
#include "match/model/DirectionExtensions.h"
#include "match/model/StartupFill.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "state/DefsController.h"
#include "state/boosters/BoostersController.h"
#include "state/level/LevelController.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/map/MapController.h"
#include "state/time/TimeController.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::LevelController;

void LevelStarter::PostStart() {
    // Taken before anything else runs, so changes made during the start are already part of the
    // batch. It is held even when no level is active, until the scene is removed.
    if (auto* state = Quenzal::State::GameState::Instance()) saveLock_.emplace(state->BeginUnsaveGroup());
    VelmoranCommonStarter::PostStart();
    const LevelController* levels = LevelController::Instance();
    // Without an active level loop_ is never made, so CanMove turns down every later action.
    if (levels == nullptr || !levels->IsLevelActive()) {
        Log::TraceError(LogTag::Match, "LevelStarter. No active level!");
        return;
    }
    levelInfo_ = &levels->GetCurLevelInfo();
    // On failure BuildLevel has already ended the level through EndAfterError, so there is nothing
    // to undo here.
    if (!BuildLevel()) return;
    Run(StartLevel());
}

bool LevelStarter::BuildLevel() {
    // value_or evaluates its argument in either case, so the engine's random service gives up one
    // draw even when a seed was set.
    const uint32_t seed = options_.seed.value_or(static_cast<uint32_t>(Engine::Random::Range(0, 0x7fffffff)));
    // The game's --seed replays the level from it.
    Log::Trace(LogTag::Match, "Level '" + levelInfo_->Name + "' starts from seed " + std::to_string(seed));
    logicRandom_.Seed(seed);
    // Derived from the same seed, so a replay repeats the cosmetic draws too, yet kept apart so
    // that they never shift the logic stream. Seed 0, for example, gives the cosmetic stream
    // 0x5bd1e995.
    cosmeticRandom_.Seed(seed ^ 0x5bd1e995u);
    // Its own stream: the game's global one moves with every frame before the
    // level, and a draw on the logic stream would shift every board after it.
    const float difficultyDraw = Engine::RandomStream(seed ^ 0x27d4eb2fu).Value();
    // No routine runs yet to catch an error from the builder or the goals, so it is caught here
    // and ends the level in the same way.
    try {
        if (!options_.pieces || !options_.windows) throw std::logic_error("the level scene has no board builder");
        pieces_ = options_.pieces({*levelInfo_, logicRandom_, *this, &Tutorial(), this, this, difficultyDraw});
        // Counter and goals are made from the level the board holds, so the pieces have to exist
        // first. Connect then hands the finished goals and counter back to the pieces.
        const State::LevelInfo& level = pieces_->GetBoard().Level();
        moves_.emplace(level.Settings.MovesCount);
        goals_.emplace(level);
        pieces_->Connect(*goals_, *moves_);
    } catch (const std::exception& error) {
        EndAfterError(error);
        return false;
    }
    Board& board = pieces_->GetBoard();
    // Pieces, counter and goals must be in place before this, as the context is assembled from
    // them. Its last member sends errors of the routines it starts to EndAfterError.
    context_.emplace(LevelContext{*this, *pieces_, board, pieces_->Ids(), pieces_->Blockers(), pieces_->Powerups(),
                                  pieces_->Generator(), pieces_->View(), *moves_, *goals_, lock_, logicRandom_,
                                  cosmeticRandom_, [this](const std::exception& error) { EndAfterError(error); }});
    // Each object takes the ones made before it, so the order is fixed. loop_ comes last: once it
    // is set, all that a move needs exists, which is what CanMove relies on.
    credits_ = std::make_unique<GoalCredits>(*context_);
    cleared_ = std::make_unique<ClearedItems>(*context_, *credits_);
    steps_ = std::make_unique<MatchStepFlow>(*context_, *cleared_);
    possible_ = std::make_unique<PossibleMove>(*context_);
    finale_ = std::make_unique<LevelFinale>(*context_, *credits_, *possible_, *options_.windows,
                                            [this] { CloseSaveBatch(); });
    loop_ = std::make_unique<MoveLoop>(*context_, *steps_, *possible_, *finale_, [this](IdIndex blocker) {
        return pieces_->HasGoalOrIsFutureGoal(blocker, *goals_);
    });
    pieces_->ConnectGoals(*credits_);
    cleared_->PreloadSounds();
    BuildSignals();
    return true;
}

// Directions come before the hints, which take them as a port. Hints and glints share one
// interruption test, so both stop for the same reasons.
void LevelStarter::BuildSignals() {
    const State::LevelInfo& level = context_->board.Level();
    directions_ = std::make_unique<DirectionArrows>(*context_, pieces_->DirectionsView());
    const auto interrupted = [this] { return IsIdleInterrupted(); };
    hints_ = std::make_unique<HintsController>(*context_, &level.Settings.Hints,
                                               HintsController::Ports{pieces_->HintView(), Tutorial(), interrupted,
                                                                      *directions_},
                                               std::vector<BoosterHintData>{BoosterHintData{}});
    hints_->Init();
    glints_ = std::make_unique<GlintsController>(interrupted);
    const auto* defs = State::DefsController::Instance();
    // Without definitions the glints get a repeat of 0 and no praise is made, so match steps have
    // no listener to tell.
    glints_->Init(defs ? defs->Common().ExperimentalFeatures.GlintsRepeat : 0.0f);
    if (defs) {
        praise_ = std::make_unique<MatchPraise>(defs->Common().MatchExclamations, pieces_->ExclamationsView(),
                                                defs->Common().ExperimentalFeatures.ShowMatchExclamations);
        // The listener keeps a plain pointer, so praise_ must stay alive and unreplaced for as
        // long as steps_ can run a match step.
        steps_->OnMatched([praise = praise_.get()](int count) { praise->OnItemsMatched(count); });
    }
    boosters_ = std::make_unique<InLevelBoosters>(pieces_->BoosterView());
    std::vector<BoosterButton*> buttons;
    BoosterButton::ExtractInstancesToList(buttons);
    boosters_->Init(std::move(buttons));
}

// Falls back to an empty step, so callers can ask about the panel without testing for null.
const ITutorialStep& LevelStarter::Tutorial() const {
    if (options_.tutorial) return *options_.tutorial;
    return noTutorial_;
}

// Wider than the test for a move: an armed booster or an open tutorial panel pauses the hints,
// though CanMove checks neither.
bool LevelStarter::IsIdleInterrupted() const {
    return InputLock() || HasArmedBooster() || Tutorial().IsStepPanelOpen();
}

// Input stays locked through the whole opening and is released by the last line. If an error cuts
// the routine short, that line is not reached and EndAfterError keeps the lock.
Engine::Routine LevelStarter::StartLevel() {
    lock_.Set();
    Board& board = context_->board;
    BoardView& view = context_->view;
    const State::LevelSettingsInfo& settings = board.Level().Settings;
    const Field& field = board.GetField();
    // The tour starts focused on the last sublevel. With three sublevels the focus is on index 2,
    // and a step of 0.5 seconds makes the wait below 1.5 seconds.
    const bool showAll = field.SublevelCount() > 1 && settings.ShowAllSublevels;
    InstantStartupFill(board, context_->ids);
    view.ShowBoard(board);
    view.FocusOnSublevel(showAll ? field.SublevelCount() - 1 : field.CurSublevelInd(), 0.0f);
    view.ShowMoves(moves_->Value(), moves_->IsInfinityMoves());
    // The panel is tested only after these two frames, so one that opens during them still holds
    // the start back.
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    // The level begins once the player has read the tutorial's panel.
    while (Tutorial().IsStepPanelOpen()) co_await Engine::NextFrame{};
    if (showAll) {
        const float step = context_->timings().SublevelChangeMove;
        view.ShowAllSublevels(field.SublevelCount(), step);
        co_await WaitSeconds(step * static_cast<float>(field.SublevelCount()));
    }
    if (settings.ShowStartupGoalsPanel) co_await ShowStartupBanner();
    std::vector<PowerupKind> startup;
    ItemIdGenerator::GetPowerupKindsForBoosters(LevelController::Instance()->GetCurStartupBoosters(), startup);
    // Without startup powerups the pause before them is skipped too.
    if (!startup.empty()) {
        co_await WaitSeconds(context_->timings().BeforeStartupPowerups);
        co_await context_->generator.PlaceBonusPowerups(std::move(startup));
    }
    // Checked after the powerups are placed, so the test sees the board the player will get. The
    // start events follow while input is still locked, so their listeners run before any move can.
    co_await possible_->EnsurePossibleMove();
    EventManager::Fire(Tovask::Events::Level_Started{});
    EventManager::Fire(Tovask::Events::Level_SublevelStarted{0});
    lock_.Clear();
}

Engine::Routine LevelStarter::ShowStartupBanner() {
    BoardView& view = context_->view;
    bool pressed = false;
    // The view returns how long the banner lasts. The wait ends at that time or at a press, and
    // only a press needs the banner cut short.
    co_await WaitSecondsOrPress(view.ShowStartupBanner(), pressed);
    if (pressed) view.SkipStartupBanner();
}

// Drops the handle, since no one waits for a move: it unlocks the input itself when it is done.
void LevelStarter::Run(Engine::Routine routine) { context_->Start(std::move(routine)); }

Engine::RoutineHandle LevelStarter::Start(Engine::Routine routine) { return context_->Start(std::move(routine)); }

// Every error is logged, but only the first one ends the level. The save batch is closed before
// FinishLevel, so the loss is recorded outside it. The active test keeps a level that is already
// finished from being finished again as lost.
void LevelStarter::EndAfterError(const std::exception& error) {
    Log::TraceError(LogTag::Match, std::string("The level ends after an error: ") + error.what());
    if (ended_) return;
    ended_ = true;
    lock_.Set();
    CloseSaveBatch();
    if (LevelController* levels = LevelController::Instance(); levels && levels->IsLevelActive())
        levels->FinishLevel(false);
    if (auto* map = State::MapController::Instance()) map->GoToMap(State::LoadingMode::Tip);
}

// An open window locks the board by itself, even while lock_ is clear.
bool LevelStarter::InputLock() const {
    return lock_.IsSet() || Quenzal::CommonStarter::CheatClickLock() ||
           (options_.windows && options_.windows->HasWindows());
}

bool LevelStarter::CanMove() const { return loop_ && !ended_ && !InputLock(); }

// A refused swap is dropped, not queued. The move sets lock_ as its first step, which turns away
// further actions until MoveLoop clears it.
void LevelStarter::HandleSwap(int fromCell, int toCell) {
    if (CanMove()) Run(loop_->HandleSwap(fromCell, toCell));
}

void LevelStarter::ActivatePowerupBySwap(int fromCell, int toCell) {
    if (CanMove()) Run(loop_->ActivatePowerupBySwap(fromCell, toCell));
}

void LevelStarter::ActivatePowerupByTap(int cell) {
    if (CanMove()) Run(loop_->ActivatePowerupByTap(cell));
}

// The booster is disarmed even when ApplyInLevelBooster turned it down, in which case none was
// taken from the stock.
void LevelStarter::ApplyArmedBooster(int cell) {
    if (!HasArmedBooster()) return;
    ApplyInLevelBooster(*boosters_->Current(), cell);
    boosters_->DeactivateCurrentBooster();
}

void LevelStarter::ApplyInLevelBooster(State::BoosterName booster, int cell) {
    if (!CanMove()) return;
    Board& board = context_->board;
    const Field& field = board.GetField();
    const PositionInfo pos = field.Cell(cell).Pos;
    // The list comes from the step flow's pool. It travels by move through MoveLoop into the
    // impact step, which gives it back when it ends.
    std::vector<PositionInfo> region = steps_->TakeRegion();
    CalcBoosterImpactRegion(booster, pos, field.CurrentRect(), region);
    // Has to come before the stock is touched, so that a useless tap costs nothing.
    if (!board.HasAnyTouchableByPowerup(region)) return;
    if (auto* stock = State::BoostersController::Instance()) stock->SubBooster(booster, 1);
    EventManager::Fire(Tovask::Events::Level_InLevelBoosterUsed{booster});
    // The animation returns the time until its impact. The impact step waits that long before the
    // hits land, while the spread below starts at once.
    const float impactDelay = boosters_->PlayUseAnimation(pos);
    context_->blockers.HandleSpreadByImpaction(pos, region, booster == State::BoosterName::MAGIC_WAND);
    Run(loop_->MatchItemsAfterBoosterUse(std::move(region), impactDelay));
}

// Needs steps_, so it may be called only after BuildLevel has succeeded.
Engine::Routine LevelStarter::HandleImpactedCells(std::vector<PositionInfo> region, bool matched, float delay) {
    return steps_->HandleImpactedCells(std::move(region), matched, delay);
}

// The pieces receive this starter while they are still being built, before steps_ exists. Until
// then they get a plain empty list instead of a pooled one.
std::vector<State::Common::PositionInfo> LevelStarter::TakeRegion() {
    return steps_ ? steps_->TakeRegion() : std::vector<State::Common::PositionInfo>{};
}

void LevelStarter::PlaceMatchedItem(ItemHandle item, PositionInfo pos, float delay) {
    if (credits_) credits_->PlaceItem(item, pos, delay);
}

void LevelStarter::OnSuccessBuyMoves(int movesValue, int price, const std::vector<PowerupKind>& bonusPowerups) {
    if (finale_) finale_->OnSuccessBuyMoves(movesValue, price, bonusPowerups);
}

void LevelStarter::ShowRestartLevelWindow(const std::vector<State::BoosterName>& boosters) {
    if (finale_) finale_->ShowRestartLevelWindow(levelInfo_ ? levelInfo_->Name : std::string(), boosters);
}

// The lock is set before the window opens, because the window's callback is what clears it.
void LevelStarter::OnBackBtnClicked() {
    if (InputLock() || !options_.windows) return;
    lock_.Set();
    options_.windows->ShowLevelSettings([this] { lock_.Clear(); });
}

// Sets no lock of its own: InputLock already counts open windows.
void LevelStarter::OnWinStreakDialClicked() {
    if (InputLock() || !options_.windows) return;
    options_.windows->ShowWinStreak();
}

// With a window open the back key is the window's: the settings it opened
// close on the next press.
void LevelStarter::OnBackKey() {
    if (options_.windows && options_.windows->HasWindows())
        options_.windows->HideTopWindowByBackKey();
    else
        OnBackBtnClicked();
}

// Frames that come before BuildSignals find no hints or glints and skip them.
void LevelStarter::Tick() {
    VelmoranCommonStarter::Tick();
    if (Engine::Input::GetKeyDown(Engine::Input::KeyCode::Escape)) OnBackKey();
    if (hints_) hints_->Update(Engine::Time::DeltaTime());
    if (glints_) glints_->Update(Engine::Time::DeltaTime());
}

void LevelStarter::OnAppFocus(bool focus) {
    VelmoranCommonStarter::OnAppFocus(focus);
    if (focus) return;
    // The batch has to go first, or it would hold back the save below. It is not reopened when
    // focus returns, so later changes in this level are saved without it.
    CloseSaveBatch();
    if (auto* state = Quenzal::State::GameState::Instance()) state->Save();
}

// What the level changed under its save batch (boosters spent, the rage
// quit itself) is written before the game goes.
void LevelStarter::OnApplicationQuit() {
    LevelController* levels = LevelController::Instance();
    // Quitting after the level has finished is no rage quit, so then only the batch is closed.
    if (levels != nullptr && levels->IsLevelActive()) {
        if (auto* time = Quenzal::State::TimeController::Instance()) time->RegisterRageQuit();
        if (auto* analytics = State::Outlet<State::ILevelAnalytics>::Get())
            analytics->OnLevelFinished(State::FinishLevelResult::LEVEL_RAGEQUIT, levels->GetCurrentLevelResult(false));
        if (auto* analytics = State::Outlet<State::IAnalytics>::Get()) analytics->OnAppQuit("RAGEQUIT", "LEVEL");
    }
    CloseSaveBatch();
}

void LevelStarter::OnRemoved() {
    CloseSaveBatch();
    VelmoranCommonStarter::OnRemoved();
}

// Resetting an empty optional does nothing, so the finale, an error, lost focus, quitting and
// removal may all call this, in any order.
void LevelStarter::CloseSaveBatch() { saveLock_.reset(); }

bool LevelStarter::IsWaitingForMove() const {
    const LevelController* levels = LevelController::Instance();
    return CanMove() && levels && levels->IsLevelActive();
}

// Tries the first match the finder lists, then the first unblocked powerup on the current cells.
// False means that input is closed or that neither was found.
bool LevelStarter::PlayFirstPossibleMove() {
    if (!IsWaitingForMove()) return false;
    Board& board = pieces_->GetBoard();
    const Field& field = board.GetField();
    possibleMoves_.clear();
    board.Finder().FindAllPossibleMatches(possibleMoves_);
    if (!possibleMoves_.empty()) {
        const PossibleMatchData& move = possibleMoves_.front();
        // A move is a cell and a direction. Position (2,3) with offset (1,0) swaps the cells at
        // (2,3) and (3,3).
        const int from = field.CellIndexAt(move.Pos);
        const int to = field.CellIndexAt(move.Pos + DirectionExtensions::GetOffset(move.Dir));
        // HandleSwap only looks for matches and would leave a swapped powerup unfired, so such a
        // swap takes the activation path.
        if (board.CanActivatePowerupBySwap(from, to)) {
            ActivatePowerupBySwap(from, to);
        } else {
            HandleSwap(from, to);
        }
        return true;
    }
    for (int cell : field.CurWayCells()) {
        if (!board.ContainsNonBlockedPowerup(cell)) continue;
        ActivatePowerupByTap(cell);
        return true;
    }
    return false;
}

// Reads 0 until the level is built, so it can be asked at any time.
float LevelStarter::GetTotalPercentage() const { return context_ ? context_->GoalsProgress() : 0.0f; }

}  // namespace Velmoran::Game::Match
