/*
 * Turns matches into powerups and picks random cells for the powerups that come from elsewhere.
 * Every random placement draws from the same shuffled list of cells the board accepts; callers
 * then cut that list to the number needed. Choosing and placing are separate: the map and cell
 * methods only return a plan, and PlacePowerupAtCell changes the field. Since draws come from the
 * board's logic random, changing their number or order changes all later results of that stream.
 */
#include "match/pieces/powerups/PowerupsGenerator.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/logging/Log.h"
#include "match/model/LogicRandom.h"
#include "match/rules/powerups/PowerupNames.h"
#include "match/rules/powerups/PowerupShape.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::Common::PositionInfo;

namespace {
// A uniform draw over four entries gives BOMB its double chance by listing it twice. The range in
// GetRandomFinalPowerupKind must match this length.
constexpr PowerupKind FinalPowerupsKinds[] = {PowerupKind::BOMB, PowerupKind::BOMB, PowerupKind::ROCKET_H,
                                              PowerupKind::ROCKET_V};
}

std::optional<PowerupKind> PowerupsGenerator::GetPowerupKindByMatch(std::span<const PositionInfo> match) const {
    if (!isPowerupsActive_) return std::nullopt;
    return PowerupKindOfShape(match);
}

bool PowerupsGenerator::TryCreatePowerup(std::span<const PositionInfo> match, int targetCell) {
    const std::optional<PowerupKind> kind = GetPowerupKindByMatch(match);
    if (!kind) return false;
    PlacePowerupAtCell(*kind, targetCell);
    return true;
}

void PowerupsGenerator::PlacePowerupAtCell(PowerupKind kind, int cell) {
    WayCell& way = board_->GetField().Cell(cell);
    // The old item is taken out of the cell before it is destroyed, so the cell doesn't point at
    // it when the new one is stored.
    board_->Items().Destroy(way.TakeItem());
    way.CurrentItem = board_->CreatePowerup(kind);
}

std::vector<int> PowerupsGenerator::QualifyingCells() {
    board_->FindCurrentCells([this](int cell) { return board_->CanPlacePowerupAt(cell); }, cells_);
    // cells_ is a buffer reused between calls. The result is a copy, so callers can sort or
    // shorten it freely.
    ShuffleList(board_->LogicRandom(), std::span<int>(cells_));
    return cells_;
}

std::vector<int> PowerupsGenerator::CellsForBonusPowerups(int count) {
    if (count <= 0) return {};
    std::vector<int> cells = QualifyingCells();
    const Field& field = board_->GetField();
    // False sorts before true, so cells without a start-up item come first, and a stable sort
    // keeps the shuffled order within both groups. Shuffled cells 7, 3, 9 with a start-up item on
    // 3 become 7, 9, 3.
    std::ranges::stable_sort(cells, {}, [&](int cell) { return ids_->HasStartupItem(field.Cell(cell).Pos); });
    if (static_cast<int>(cells.size()) < count) {
        Log::TraceError(LogTag::Match, "Can't place " + std::to_string(count) + " startup powerups - only " +
                                           std::to_string(cells.size()) + " avaliable cells found.");
        // Without this the resize below would grow the list and fill it with cell 0.
        count = static_cast<int>(cells.size());
    }
    cells.resize(static_cast<std::size_t>(count));
    return cells;
}

PowerupMap PowerupsGenerator::FindRandomCellsToPlacePowerups(std::span<const PowerupKind> kinds) {
    // Leaves before the shuffle, so nothing is drawn from the logic random here.
    if (kinds.empty() || !isPowerupsActive_) return {};
    const std::vector<int> cells = QualifyingCells();
    std::size_t count = kinds.size();
    if (cells.size() < count) {
        Log::TraceError(LogTag::Match, "Can't place " + std::to_string(count) + " powerups - only " +
                                           std::to_string(cells.size()) + " avaliable cells found.");
        count = cells.size();
    }
    PowerupMap map;
    // When cells run short, the kinds at the end of the list are the ones left out.
    for (std::size_t i = 0; i < count; ++i) map.emplace_back(board_->GetField().Cell(cells[i]).Pos, kinds[i]);
    return map;
}

PowerupKind PowerupsGenerator::GetRandomFinalPowerupKind() {
    return FinalPowerupsKinds[board_->LogicRandom().Range(0, 4)];
}

PowerupMap PowerupsGenerator::CalcFinalPowerups(int movesLeft) {
    std::vector<PowerupKind> kinds;
    // A zero or negative count skips the loop, and the empty list then gives an empty map.
    for (int i = 0; i < movesLeft; ++i) kinds.push_back(GetRandomFinalPowerupKind());
    return FindRandomCellsToPlacePowerups(kinds);
}

int PowerupsGenerator::FinalPowerupMoves(int index, int count, int movesLeft) {
    if (index < count - 1) return 1;
    // With 10 moves left and 4 powerups, the first three take 1 each and the last takes 10 - 3 =
    // 7. The lower bound of 1 holds even if the count exceeds the moves.
    return std::max(1, movesLeft - (count - 1));
}

std::vector<PowerupKind> PowerupsGenerator::SelectPowerupKinds(std::span<const std::string> rewards) {
    std::vector<PowerupKind> kinds;
    for (const std::string& text : rewards) {
        std::string upper = text;
        // The unsigned char parameter matters: toupper is undefined for negative char values.
        std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (upper == "ROCKET") {
            kinds.push_back(board_->LogicRandom().Range(0, 2) == 1 ? PowerupKind::ROCKET_H : PowerupKind::ROCKET_V);
            continue;
        }
        // "INVALID" names no powerup that could be placed.
        const std::optional<PowerupKind> kind = ParsePowerupKind(upper);
        if (kind && *kind != PowerupKind::INVALID) kinds.push_back(*kind);
    }
    return kinds;
}

PowerupMap PowerupsGenerator::TakeWinStreakPowerups(const WinStreakTier& tier) {
    // The rewards come from the tier passed in, not from the dial, so emptying it first loses
    // nothing.
    dial_->ResetDegrees();
    const std::vector<PowerupKind> kinds = SelectPowerupKinds(tier.Rewards);
    return FindRandomCellsToPlacePowerups(kinds);
}

void PowerupsGenerator::SpawnGold(PositionInfo pos, float delay) {
    if (gold_ != nullptr) gold_->SpawnFlyingGold(board_->GetField().GetCellWorldPos(pos), delay);
}

}  // namespace Velmoran::Game::Match
