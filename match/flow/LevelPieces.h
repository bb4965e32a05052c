#pragma once
#include <functional>
#include <memory>

#include "match/flow/BoardView.h"
#include "match/flow/ILevelBlockers.h"
#include "match/flow/ILevelButtons.h"
#include "match/flow/ILevelImpacts.h"
#include "match/flow/ILevelMoves.h"
#include "match/flow/ILevelPowerups.h"
#include "match/flow/ILevelPowerupsGenerator.h"
#include "match/flow/boosters/IBoosterView.h"
#include "match/flow/hints/IDirectionsView.h"
#include "match/flow/hints/IHintView.h"
#include "match/flow/input/ITutorialStep.h"
#include "match/flow/signals/Exclamations.h"
#include "match/model/Board.h"
#include "match/model/IdIndex.h"
#include "match/model/ItemIdGenerator.h"
#include "match/model/LevelGoals.h"
#include "match/model/MovesCounter.h"
#include "platform/Random.h"
#include "state/defs/level/LevelInfo.h"

namespace Velmoran::Game::Match {

class GoalCredits;

// The board of one level with the pieces that act on it, as the level scene
// builds them for the starter: the board model and its item chooser, the
// blockers, the powerup engine, the powerup generator and the view. The
// object owns them all; they live as long as the level.
class LevelPieces {
public:
    virtual ~LevelPieces() = default;

    virtual Board& GetBoard() = 0;
    virtual ItemIdGenerator& Ids() = 0;
    virtual ILevelBlockers& Blockers() = 0;
    virtual ILevelPowerups& Powerups() = 0;
    virtual ILevelPowerupsGenerator& Generator() = 0;
    virtual BoardView& View() = 0;
    virtual IBoosterView& BoosterView() = 0;
    virtual IHintView& HintView() = 0;
    virtual IDirectionsView& DirectionsView() = 0;
    virtual IExclamationsView& ExclamationsView() = 0;
    // Item blocker `blockerId` counts for a goal still wanted, now or once it
    // has broken into its next layer.
    virtual bool HasGoalOrIsFutureGoal(IdIndex blockerId, const LevelGoals& goals) const = 0;
    // The overall goal progress, 0 to 1, with the partial credit of the
    // delivery items under way and the blockers partly unlocked.
    virtual float GoalsProgress(const LevelGoals& goals) = 0;
    // The level's counters exist: the pieces that read them are made, and
    // Powerups() and Generator() answer from now on.
    virtual void Connect(const LevelGoals& goals, const MovesCounter& moves) = 0;
    // Hands the board's blocker credits to the level's goals.
    virtual void ConnectGoals(GoalCredits& credits) = 0;
};

// What the starter gives the scene's builder of the pieces: the level being
// played, its logic stream, the starter's impact step with its host, and
// what the drawn board's touches and the screen's buttons start on it.
struct LevelPiecesContext {
    const State::LevelInfo& level;
    Engine::RandomStream& logicRandom;
    ILevelImpacts& impacts;
    // What the board's touches ask of the level's tutorial; none: no tutorial.
    const ITutorialStep* tutorial = nullptr;
    // The moves the board's touches start; none: the board takes no touches.
    ILevelMoves* moves = nullptr;
    // What the screen's buttons ask; none: the screen shows no level buttons.
    ILevelButtons* buttons = nullptr;
    // The draw of [0, 1] that decides the difficulty scenario's chance curve,
    // made from the level's seed so that a replay plays on the same curve.
    float difficultyDraw = 1.0f;
};

using LevelPiecesFactory = std::function<std::unique_ptr<LevelPieces>(const LevelPiecesContext&)>;

}  // namespace Velmoran::Game::Match
