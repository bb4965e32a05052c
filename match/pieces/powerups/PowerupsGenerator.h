#pragma once
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "match/model/Board.h"
#include "match/model/ItemIdGenerator.h"
#include "match/pieces/powerups/WinStreakDial.h"
#include "match/view/IFlyingGold.h"
#include "platform/Vector.h"
#include "common/PositionInfo.h"
#include "common/PowerupKind.h"

namespace Velmoran::Game::Match {

// Where a placement puts which powerup, in the order the cells were drawn.
using PowerupMap = std::vector<std::pair<State::Common::PositionInfo, PowerupKind>>;

// Makes the powerups of finished matches and chooses where the powerups no
// match makes go: start-up and bonus powerups, one per move left when the
// level is won, and a full win-streak dial's reward. The items it places
// belong to the board's cells from then on; its draws come from the board's
// logic stream.
class PowerupsGenerator {
public:
    PowerupsGenerator(Board& board, const ItemIdGenerator& ids, WinStreakDial& dial)
        : board_(&board), ids_(&ids), dial_(&dial) {}

    // Reads the level's switch of powerups from matches.
    void Init() { isPowerupsActive_ = board_->Level().Settings.ActivePowerUps; }
    bool IsPowerupsActive() const { return isPowerupsActive_; }
    WinStreakDial& Dial() { return *dial_; }
    void SetGoldSpawner(IFlyingGold* gold) { gold_ = gold; }

    std::optional<PowerupKind> GetPowerupKindByMatch(std::span<const State::Common::PositionInfo> match) const;
    // Puts the match's powerup on `targetCell`; false when the match makes none.
    bool TryCreatePowerup(std::span<const State::Common::PositionInfo> match, int targetCell);
    // Replaces the cell's item by a new powerup: the old item is destroyed
    // without any match, goal or event.
    void PlacePowerupAtCell(PowerupKind kind, int cell);
    bool CanPlacePowerup(int cell) const { return board_->CanPlacePowerupAt(cell); }

    // The cells that receive `count` start-up or bonus powerups, in order:
    // qualifying cells shuffled, those without a start-up item first. Logs
    // and gives fewer when fewer cells qualify. Placed in every level.
    std::vector<int> CellsForBonusPowerups(int count);
    // The qualifying cells, shuffled, mapped to `kinds` in order; empty while
    // powerups are off.
    PowerupMap FindRandomCellsToPlacePowerups(std::span<const PowerupKind> kinds);

    // One random final powerup per move left: a bomb with chance 1/2, either
    // rocket with 1/4. Nothing for no moves or unlimited ones.
    PowerupMap CalcFinalPowerups(int movesLeft);
    PowerupKind GetRandomFinalPowerupKind();
    // Moves the `index`-th of `count` placed final powerups takes off the
    // counter: one each, and the last takes whatever is left, so the counter
    // always reaches 0 even when fewer cells than moves qualified.
    static int FinalPowerupMoves(int index, int count, int movesLeft);

    // The powerups reward texts name, case ignored; "ROCKET" is either rocket
    // at random; other texts give nothing.
    std::vector<PowerupKind> SelectPowerupKinds(std::span<const std::string> rewards);
    bool HasWinStreakPowerups() const { return dial_->IsReady(); }
    // Empties the dial, then maps the tier's rewards to random cells.
    PowerupMap TakeWinStreakPowerups(const WinStreakTier& tier);

    // A coin from the cell of a final powerup that went off.
    void SpawnGold(State::Common::PositionInfo pos, float delay);

private:
    std::vector<int> QualifyingCells();

    Board* board_;
    const ItemIdGenerator* ids_;
    WinStreakDial* dial_;
    IFlyingGold* gold_ = nullptr;
    bool isPowerupsActive_ = true;
    std::vector<int> cells_;
};

}  // namespace Velmoran::Game::Match
