#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "match/flow/ILevelWindows.h"
#include "match/flow/LevelStarter.h"
#include "match/flow/LevelPieces.h"
#include "match/model/Board.h"
#include "match/model/ItemIdGenerator.h"
#include "match/model/ItemKinds.h"
#include "match/model/SpawnTable.h"
#include "match/pieces/LevelBlockerGoals.h"
#include "match/pieces/LevelBlockerLooks.h"
#include "match/pieces/LevelBlockers.h"
#include "match/pieces/LevelPowerupView.h"
#include "match/pieces/LevelPowerupsGenerator.h"
#include "match/pieces/LevelRewardViews.h"
#include "match/rules/blockers/BlockerManager.h"
#include "match/rules/blockers/BlockerTemplates.h"
#include "match/pieces/powerups/IPowerupView.h"
#include "match/pieces/powerups/PlayerWinStreak.h"
#include "match/pieces/powerups/PowerupPlacements.h"
#include "match/pieces/powerups/Powerups.h"
#include "match/pieces/powerups/PowerupsGenerator.h"
#include "match/pieces/powerups/WinStreakDial.h"
#include "match/flow/input/BoardTouches.h"
#include "match/flow/input/ITutorialStep.h"
#include "match/view/BoosterButtonsRow.h"
#include "match/view/DirectionArrowsView.h"
#include "match/view/ExclamationsView.h"
#include "match/view/HintView.h"
#include "match/view/LevelBoardView.h"
#include "match/view/LevelBoosterView.h"
#include "match/view/NullBoardView.h"
#include "platform/SceneManager.h"
#include "state/defs/common/CommonInfo.h"
#include "state/defs/field/LevelFieldInfo.h"

namespace Velmoran::Game::Match {

// The board of one level built from the definitions, with its pieces: the
// kinds (item blockers registered from their templates), the board with its
// blocker manager, the blockers' flows, the powerup generator with its timed
// placements, the powerup engine, and the view: the null one, or in a
// window the board as the player sees it, with the mouse on its touch
// surface. The level's item blockers that have no definition are refused
// with a logged error; the level starts without them.
class LevelScene final : public LevelPieces {
public:
    // Throws std::runtime_error when the level's field is not defined.
    LevelScene(const LevelPiecesContext& context, const State::CommonInfo& common, const State::LevelFieldInfo& field,
               const State::DifficultyCurveInfo* curve, bool windowed = false);

    // From the definitions controller, for the current attempt.
    static std::unique_ptr<LevelPieces> FromDefs(const LevelPiecesContext& context, bool windowed = false);

    Board& GetBoard() override { return *board_; }
    ItemIdGenerator& Ids() override { return *ids_; }
    ILevelBlockers& Blockers() override { return *blockers_; }
    ILevelPowerups& Powerups() override { return *powerups_; }
    ILevelPowerupsGenerator& Generator() override { return *levelGenerator_; }
    BoardView& View() override { return *view_; }
    IBoosterView& BoosterView() override { return *boosterView_; }
    IHintView& HintView() override { return *hintView_; }
    IDirectionsView& DirectionsView() override { return *directionsView_; }
    IExclamationsView& ExclamationsView() override { return *exclamationsView_; }
    bool HasGoalOrIsFutureGoal(IdIndex blockerId, const LevelGoals& goals) const override;
    float GoalsProgress(const LevelGoals& goals) override;
    void Connect(const LevelGoals& goals, const MovesCounter& moves) override;
    void ConnectGoals(GoalCredits& credits) override { blockerGoals_->Connect(credits); }

private:
    void RefuseUndefinedItemBlockers();
    // The goal id an item blocker is credited to, and the one it will be once broken.
    std::string_view ItemBlockerGoalId(IdIndex blockerId) const;
    std::string_view ItemBlockerFutureGoalId(IdIndex blockerId) const;
    void ShowInWindow(const LevelGoals& goals, const MovesCounter& moves);
    void ShowBoostersInWindow(LevelBoardView& view);

    State::LevelInfo level_;
    ILevelImpacts* impacts_;
    ILevelMoves* moves_;
    ILevelButtons* buttons_;
    NoTutorialStep noTutorial_;
    const ITutorialStep* tutorial_;
    BlockerTemplates templates_;
    ItemKinds kinds_;
    std::unique_ptr<SpawnTable> table_;
    std::unique_ptr<Board> board_;
    std::unique_ptr<ItemIdGenerator> ids_;
    std::unique_ptr<LevelBlockerGoals> blockerGoals_;
    std::unique_ptr<LevelBlockers> blockers_;
    PlayerWinStreak winStreak_;
    std::unique_ptr<WinStreakDial> dial_;
    std::unique_ptr<PowerupsGenerator> generator_;
    // What the level shows: made before, and so gone after, the pieces that call it.
    bool windowed_;
    std::unique_ptr<LevelBlockerLooks> blockerLooks_;
    std::unique_ptr<BoardView> view_;
    // The ports of what the level shows beside the board: the null view's
    // until the window gives them their own drawing.
    std::unique_ptr<NullBoardView> nullPorts_;
    IBoosterView* boosterView_ = nullptr;
    // The booster buttons and what an armed booster shows, in the window.
    std::unique_ptr<BoosterButtonsRow> boosterButtons_;
    std::unique_ptr<LevelBoosterView> boosterLook_;
    IHintView* hintView_ = nullptr;
    IDirectionsView* directionsView_ = nullptr;
    IExclamationsView* exclamationsView_ = nullptr;
    int exclamationTiers_ = 0;
    std::unique_ptr<Match::ExclamationsView> exclamations_;
    std::unique_ptr<Match::HintView> hintPictures_;
    std::unique_ptr<DirectionArrowsView> arrowPictures_;
    std::unique_ptr<IPowerupView> powerupView_ = std::make_unique<IPowerupView>();
    std::unique_ptr<PowerupPlacements> placements_;
    std::unique_ptr<Match::Powerups> powerups_;
    std::unique_ptr<LevelPowerupsGenerator> levelGenerator_;
    // Scratch of the goal progress.
    std::vector<std::pair<ItemHandle, float>> deliveries_;
    std::vector<std::pair<int, float>> unlocks_;
    std::vector<std::pair<std::string_view, float>> deliveryShares_;
    std::vector<std::pair<std::string_view, float>> unlockShares_;
    std::unique_ptr<BoardTouches> touches_;
    // The dial, daily-task pop-ups and flying gold in the window; gone first.
    std::unique_ptr<LevelRewardViews> rewardViews_;
};

// How the game builds its level scene.
struct LevelSceneOptions {
    // The game's windows, which outlive every level; without them the headless ones.
    ILevelWindows* windows = nullptr;
    // A fixed seed for the level's random streams (tests, the benchmark).
    std::optional<uint32_t> seed{};
    // The board is drawn and takes the mouse; headless runs keep the null view.
    bool windowed = false;
    // Makes the tutorial of each level scene as it is built, for the level's
    // starter; none: no tutorial.
    std::function<std::shared_ptr<ITutorialStep>(LevelStarter&)> tutorial{};
    // Told each level scene's starter once it is built; none: nobody.
    std::function<void(LevelStarter&)> built{};
};

// The builder of the level scene: its starter with the board built from the
// current level.
Engine::SceneManager::Builder LevelSceneBuilder(LevelSceneOptions options = {});

}  // namespace Velmoran::Game::Match
