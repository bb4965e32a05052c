#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/Subscription.h"
#include "events/records/BoardEvents.h"
#include "events/records/LevelEvents.h"
#include "events/records/SceneEvents.h"
#include "match/flow/ILevelBlockers.h"
#include "match/flow/ILevelPowerups.h"
#include "match/flow/ILevelPowerupsGenerator.h"
#include "match/flow/ILevelWindows.h"
#include "match/flow/LevelPieces.h"
#include "match/flow/LevelStarter.h"
#include "match/view/NullBoardView.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace FlowTesting {

using Testing::Grid;

// No match stands; swapping the bottom row's A up into the row above makes
// a line of A.
inline const Grid OneMatchAway = {"CDEBC",
                                  "DEBCD",
                                  "EBCDE",
                                  "AADEB",
                                  "BCABC"};

// What the level showed, announced and decided, one line each, with the
// game time since `origin`: "0.150 sound Merge", "0.150 matched A (3,4) 0.015".
struct Journal {
    double origin = 0.0;
    std::vector<std::string> lines;

    void Note(const std::string& what);
    // Starts a fresh journal with its clock at 0 now.
    void Restart();
};

// Notes the level's events in a journal while it lives.
class EventListener {
public:
    explicit EventListener(std::shared_ptr<Journal> journal);
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

private:
    void OnDec(const Tovask::Events::Level_DecMovesCounter&);
    void OnStart(const Tovask::Events::Start_Move&);
    void OnFinish(const Tovask::Events::Finish_Move&);
    void OnMatched(const Tovask::Events::Level_ItemMatched& e);
    void OnWarning(const Tovask::Events::Level_MovesWarningShown&);
    void OnGoal(const Tovask::Events::Level_GoalCompleted& e);
    void OnCompleted(const Tovask::Events::Level_Completed& e);
    void OnStarted(const Tovask::Events::Level_Started&);
    void OnExtraMoves(const Tovask::Events::Level_ExtraMovesAdded& e);
    void OnSublevelCompleted(const Tovask::Events::Level_SublevelCompleted& e);
    void OnSublevelStarted(const Tovask::Events::Level_SublevelStarted& e);
    void OnLevelScene(const Tovask::Events::OnPostStart& e);

    std::shared_ptr<Journal> journal_;
    std::vector<Quenzal::Events::Subscription> subscriptions_;
};

// The null view, noting the sounds and the goal counts it was told, and in
// a journal of their own the arrows, the hint finger, which it has, and the
// praise pop-ups.
class RecordingView final : public Velmoran::Game::Match::NullBoardView {
public:
    RecordingView(std::shared_ptr<Journal> journal, std::shared_ptr<Journal> signals)
        : journal_(std::move(journal)), signals_(std::move(signals)) {}
    void PlaySound(Velmoran::Game::Match::LevelSound sound) override;
    void ShowGoalCount(int slot, int visibleCount, bool completed) override;
    void PlayArrow(PositionInfo pos) override;
    void PushItemAlongFall(Velmoran::Game::Match::ItemHandle, Velmoran::Game::Match::Direction) override;
    bool HasFinger() const override { return true; }
    void ShowFinger(PositionInfo pos, std::optional<Velmoran::Game::Match::Direction> dir) override;
    void HideFinger() override;
    void ShowPopup(int index) override;

private:
    std::shared_ptr<Journal> journal_;
    std::shared_ptr<Journal> signals_;
};

// A tutorial step whose panel the test opens and closes; it forces nothing.
class TutorialPanel final : public Velmoran::Game::Match::ITutorialStep {
public:
    std::optional<Velmoran::State::Common::PositionInfo> ForcedHint() const override { return std::nullopt; }
    std::optional<std::string> TryGetStepOption(std::string_view) const override { return std::nullopt; }
    bool IsStepPanelOpen() const override { return open; }

    bool open = false;
};

// Blockers that are never hit: a board without any.
class NoBlockers final : public Velmoran::Game::Match::ILevelBlockers {
public:
    void HandleSpreadBySwap(int, int) override {}
    void HandleSpreadByMatch(std::span<const PositionInfo>, float) override {}
    void HandleSpreadByImpaction(PositionInfo, std::span<const PositionInfo>, bool) override {}
    Engine::Routine HandleMatch(std::span<const Velmoran::Game::Match::MatchedCell>,
                                std::span<const Velmoran::Game::Match::MatchedCell>) override { co_return; }
    Engine::Routine HandleExplosion(std::span<const PositionInfo>, std::span<const Velmoran::Game::Match::MatchedCell>,
                                    bool) override { co_return; }
    Engine::Routine HandleMoveComplete() override { co_return; }
};

// Powerups that never go off; their regions are the real ones.
class InertPowerups final : public Velmoran::Game::Match::ILevelPowerups {
public:
    explicit InertPowerups(const Velmoran::Game::Match::Field& field) : field_(&field) {}
    void HandleMoveStart() override {}
    void CasheForcedLampTarget(int, int) override {}
    Engine::Routine ActivateSingleBySwap(int, int) override { co_return; }
    Engine::Routine ActivateSingleByTap(int) override { co_return; }
    Engine::Routine ActivateComboBySwap(int, int) override { co_return; }
    Engine::Routine ActivateAll() override { co_return; }
    void HandleMoveComplete() override {}
    void ApplyForcedBatTargets(std::span<const PositionInfo>) override {}
    void AddPowerupExplosionRegion(PositionInfo center, Velmoran::Game::Match::PowerupKind kind,
                                   std::vector<PositionInfo>& result) const override;

private:
    const Velmoran::Game::Match::Field* field_;
};

// Notes where matches would put their powerups, and places the powerups it
// is asked for at once.
class RecordingGenerator final : public Velmoran::Game::Match::ILevelPowerupsGenerator {
public:
    RecordingGenerator(Velmoran::Game::Match::Board& board, std::shared_ptr<Journal> journal)
        : board_(&board), journal_(std::move(journal)) {}
    bool TryCreatePowerup(std::span<const Velmoran::State::Common::PositionInfo> match, int pivotCell) override;
    void PlacePowerupAtCell(Velmoran::Game::Match::PowerupKind kind, int cell) override;
    Engine::Routine PlaceBonusPowerups(std::vector<Velmoran::Game::Match::PowerupKind> kinds) override;
    Velmoran::Game::Match::PowerupPlacement CalcFinalPowerups(int) override { return {}; }
    Engine::Routine PlaceFinalPowerups(Velmoran::Game::Match::PowerupPlacement, std::function<void(int)>) override {
        co_return;
    }
    bool HasWinStreakPowerups() const override { return false; }
    Engine::Routine PlaceWinStreakPowerups() override { co_return; }

    // When set, asking for a match's powerup throws this error.
    std::string failWith;

private:
    Velmoran::Game::Match::Board* board_;
    std::shared_ptr<Journal> journal_;
};

// The level's windows: each opening noted; the add-moves offer is taken up
// or declined as the test says.
class RecordingWindows final : public Velmoran::Game::Match::ILevelWindows {
public:
    explicit RecordingWindows(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void ShowLevelWin(const Velmoran::State::LevelAttemptStats&, const Velmoran::State::Common::PriceInfo& balance,
                      int stars) override;
    void ShowAddMoves(const Velmoran::State::LevelAttemptStats&) override;
    void ShowRestartLevel(const std::string& levelName, const std::vector<Velmoran::State::BoosterName>&) override;
    void ShowLevelSettings(std::function<void()> shown) override;
    bool HasWindows() const override { return open; }
    void HideTopWindowByBackKey() override;

    bool open = false;

private:
    std::shared_ptr<Journal> journal_;
};

// A level on a board written as text, played by the real starter in its
// scene with the real game state: the level controller's current level is
// the first shipped level, the board and its goals are the test's own.
class LevelTest : public Testing::EngineTest {
protected:
    // Item id and count of each goal.
    using Goals = std::vector<std::pair<std::string, int>>;

    LevelTest();
    ~LevelTest() override;

    // Starts the level on `board` (every item predefined, spawns drawing
    // A to E) and waits until it takes the first move, a minute at most;
    // `failWith` makes the generator throw that error.
    void Start(const Grid& board, const Goals& goals = {}, int moves = 20, const std::string& failWith = {});
    // Runs the level until nothing is left to happen.
    void Settle();
    // The lines of the journal since the level was asked for, or since it
    // took its first move; without their times.
    const std::vector<std::string>& Lines() const { return journal->lines; }
    std::vector<std::string> Happenings() const;
    // What happened while the level started, and the seconds from the first
    // of its lines that begins with `from` to the first that begins with `to`.
    std::vector<std::string> startLines;
    double Since(const std::string& from, const std::string& to) const;
    // The sublevels of the next level started, with their goals, and the
    // start-up boosters chosen for it.
    std::vector<Velmoran::State::SublevelInfo> sublevels;
    std::vector<Velmoran::State::BoosterName> boosters;
    // The board as text, top row first.
    Grid Board() const;
    int Cell(int col, int row) const;
    double Now() const;

    Velmoran::Game::Match::LevelStarter& starter();
    Velmoran::Game::Match::Board& board();
    Velmoran::Game::Match::ItemKinds& kinds();

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // The arrows, the finger and the praise.
    std::shared_ptr<Journal> signals = std::make_shared<Journal>();
    // The hint settings of the next level started, whether it shows the goals
    // banner, and what the test does on each frame of its start.
    Velmoran::State::LevelHintsInfo hintSettings;
    bool startupBanner = false;
    std::function<void(int frame)> onStartFrame;
    std::shared_ptr<RecordingWindows> windows = std::make_shared<RecordingWindows>(journal);
    std::shared_ptr<TutorialPanel> tutorial = std::make_shared<TutorialPanel>();
    EventListener listener{journal};

private:
    std::shared_ptr<Testing::TestBoard> test_;
    std::vector<std::string> startJournal_;
};

}  // namespace FlowTesting
