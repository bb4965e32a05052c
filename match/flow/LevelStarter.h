#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/VelmoranCommonStarter.h"
#include "app/road/ILevelAutoPlay.h"
#include "match/flow/ClearedItems.h"
#include "match/flow/GoalCredits.h"
#include "match/flow/ILevelButtons.h"
#include "match/flow/ILevelImpacts.h"
#include "match/flow/ILevelMoves.h"
#include "match/flow/ILevelWindows.h"
#include "match/flow/InputLock.h"
#include "match/flow/LevelContext.h"
#include "match/flow/LevelFinale.h"
#include "match/flow/LevelPieces.h"
#include "match/flow/MatchStepFlow.h"
#include "match/flow/MoveLoop.h"
#include "match/flow/PossibleMove.h"
#include "match/flow/boosters/InLevelBoosters.h"
#include "match/flow/hints/DirectionArrows.h"
#include "match/flow/hints/HintsController.h"
#include "match/flow/input/ITutorialStep.h"
#include "match/flow/signals/GlintsController.h"
#include "match/flow/signals/MatchPraise.h"
#include "match/model/LevelGoals.h"
#include "match/model/MovesCounter.h"
#include "match/model/PossibleMatchData.h"
#include "platform/Random.h"
#include "state/GameState.h"
#include "state/links/ILevelGoals.h"

namespace Velmoran::Game::Match {

// The starter of the level scene and the hub of the board. On its first
// frame it builds the level's board and pieces, fills the board and runs the
// start sequence; then it takes the player's moves (one at a time, behind
// its input lock), and runs the level's two ends. For the whole level it
// holds the game state's saves back, and writes them when the level is won,
// when the application loses focus or when the scene goes away.
//
// An error inside any of its routines is logged with its text and ends the
// level as lost, back on the map; it never leaves the board waiting.
class LevelStarter : public VelmoranCommonStarter<LevelStarter>,
                     public ILevelMoves,
                     public ILevelButtons,
                     public ILevelImpacts,
                     public ILevelAutoPlay,
                     public State::ILevelGoals {
public:
    struct Options {
        LevelPiecesFactory pieces;
        std::shared_ptr<ILevelWindows> windows;
        // The logic and cosmetic seeds; drawn from the engine's random service when unset.
        std::optional<uint32_t> seed;
        // The tutorial step running in the level; none when unset.
        std::shared_ptr<ITutorialStep> tutorial;
    };
    // Before the scene's first frame.
    void Configure(Options options) { options_ = std::move(options); }

    // The level's objects get their starter from the level scene's builder:
    // there is no lookup of it.
    static LevelStarter* Instance() = delete;

    SceneTypes GetSceneType() const override { return SceneTypes::Match; }
    void PostStart() override;

    // Input.
    bool InputLock() const override;
    void LockInput(float time) override { lock_.LockFor(time); }
    void HandleSwap(int fromCell, int toCell) override;
    void ActivatePowerupBySwap(int fromCell, int toCell) override;
    void ActivatePowerupByTap(int cell) override;
    bool HasArmedBooster() const override { return boosters_ && boosters_->HasActive(); }
    void ApplyArmedBooster(int cell) override;
    // Applies `booster` at the cell and starts its move, which takes no move
    // off the counter; a region with nothing a powerup could hit spends nothing.
    void ApplyInLevelBooster(State::BoosterName booster, int cell);
    void OnBackBtnClicked() override;
    void ShowBuyBooster(State::BoosterName booster) override { options_.windows->ShowBuyBooster(booster); }
    void OnBoosterOverlayClicked() override {
        if (boosters_) boosters_->OnOverlayClicked();
    }
    void OnWinStreakDialClicked() override;
    void OnBackKey();

    // The pieces' impact step.
    Engine::Routine HandleImpactedCells(std::vector<PositionInfo> region, bool matched, float delay) override;
    std::vector<PositionInfo> TakeRegion() override;
    void PlaceMatchedItem(ItemHandle item, PositionInfo pos, float delay) override;
    bool LevelWon() const override { return finale_ && finale_->LevelWon(); }
    Engine::Component& Host() override { return *this; }
    Engine::RoutineHandle Start(Engine::Routine routine) override;

    // What the level's windows call back.
    void OnSuccessBuyMoves(int movesValue, int price, const std::vector<PowerupKind>& bonusPowerups);
    void ShowRestartLevelWindow(const std::vector<State::BoosterName>& boosters);

    // The road's automatic player.
    bool IsWaitingForMove() const override;
    bool PlayFirstPossibleMove() override;
    // The level controller's result.
    float GetTotalPercentage() const override;

    // The running level; null before the first frame or without an active level.
    const State::LevelInfo* Level() const { return levelInfo_; }
    Board* GetBoard() { return pieces_ ? &pieces_->GetBoard() : nullptr; }
    // What shows the board; null before the board is built.
    BoardView* View() { return pieces_ ? &pieces_->View() : nullptr; }
    const LevelGoals* Goals() const { return goals_ ? &*goals_ : nullptr; }
    const MovesCounter* Moves() const { return moves_ ? &*moves_ : nullptr; }
    // The game windows the level opens; null before Configure.
    ILevelWindows* Windows() const { return options_.windows.get(); }
    InLevelBoosters* Boosters() { return boosters_.get(); }
    HintsController* Hints() { return hints_.get(); }
    // The board's powerups; null before the board is built.
    ILevelPowerups* Powerups() { return pieces_ ? &pieces_->Powerups() : nullptr; }
    GlintsController* Glints() { return glints_.get(); }

protected:
    void Tick() override;
    void OnAppFocus(bool focus) override;
    void OnApplicationQuit() override;
    void OnRemoved() override;

private:
    bool BuildLevel();
    Engine::Routine StartLevel();
    // The goals banner; a press ends it early.
    Engine::Routine ShowStartupBanner();
    const ITutorialStep& Tutorial() const;
    // Runs a move or sequence; an error inside it ends the level.
    void Run(Engine::Routine routine);
    void EndAfterError(const std::exception& error);
    void CloseSaveBatch();
    bool CanMove() const;
    // Hints and glints count only idle time: input unlocked, no booster
    // armed, no tutorial panel open.
    bool IsIdleInterrupted() const;
    void BuildSignals();

    Options options_;
    const State::LevelInfo* levelInfo_ = nullptr;
    std::optional<Quenzal::State::GameState::UnsaveGroup> saveLock_;
    Match::InputLock lock_{*this};
    Engine::RandomStream logicRandom_;
    Engine::RandomStream cosmeticRandom_;
    std::unique_ptr<LevelPieces> pieces_;
    std::optional<MovesCounter> moves_;
    std::optional<LevelGoals> goals_;
    std::optional<LevelContext> context_;
    std::unique_ptr<GoalCredits> credits_;
    std::unique_ptr<ClearedItems> cleared_;
    std::unique_ptr<MatchStepFlow> steps_;
    std::unique_ptr<PossibleMove> possible_;
    std::unique_ptr<LevelFinale> finale_;
    std::unique_ptr<MoveLoop> loop_;
    NoTutorialStep noTutorial_;
    std::unique_ptr<DirectionArrows> directions_;
    std::unique_ptr<HintsController> hints_;
    std::unique_ptr<GlintsController> glints_;
    std::unique_ptr<MatchPraise> praise_;
    std::unique_ptr<InLevelBoosters> boosters_;
    std::vector<PossibleMatchData> possibleMoves_;
    bool ended_ = false;
};

}  // namespace Velmoran::Game::Match
