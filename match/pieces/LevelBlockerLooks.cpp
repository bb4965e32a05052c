/*
 * Builds the list of cell blocker looks that the view draws, and answers which break an item
 * blocker plays. Collect merges the manager's current list with broken blockers remembered from
 * the previous reading, then LookOf turns each visible one into plain values through the kind
 * tables above it. The memory lives in mutable scratch vectors, so a const reading still changes
 * state and the result depends on the readings before it.
 */
#include "match/pieces/LevelBlockerLooks.h"

#include "match/rules/blockers/YarnPieces.h"

namespace Velmoran::Game::Match {

namespace {

// A kind not named here counts as lying over the items, so a new kind that belongs beneath them
// must be added to the list.
bool LiesOverItems(CellBlockerKind kind) {
    switch (kind) {
    case CellBlockerKind::Bear:
    case CellBlockerKind::Dirty:
    case CellBlockerKind::Jelly:
    case CellBlockerKind::Leaf:
        return false;
    default:
        return true;
    }
}

BlockerBreak BreakOf(CellBlockerKind kind) {
    switch (kind) {
    case CellBlockerKind::Bear: return BlockerBreak::ComeClear;
    case CellBlockerKind::Candy: return BlockerBreak::Burst;
    case CellBlockerKind::Chest: return BlockerBreak::Empty;
    case CellBlockerKind::Dirty: return BlockerBreak::Scrub;
    case CellBlockerKind::Jelly: return BlockerBreak::Melt;
    case CellBlockerKind::Leaf: return BlockerBreak::BlowOff;
    default: return BlockerBreak::Pop;
    }
}

MissTapReaction MissTapOf(CellBlockerKind kind) {
    switch (kind) {
    case CellBlockerKind::Candy: return MissTapReaction::Shake;
    case CellBlockerKind::Chain: return MissTapReaction::Deny;
    default: return MissTapReaction::None;
    }
}

}  // namespace

void LevelBlockerLooks::Collect(std::vector<CellBlockerLook>& result) const {
    result.clear();
    // The broken ones have left the board's list; those seen before stay while their break plays.
    breaking_.clear();
    // This must run before seen_ is overwritten, as seen_ still holds the last reading. A handle
    // the manager no longer knows, or one whose animation has ended, drops out here.
    for (CellBlockerHandle handle : seen_) {
        const CellBlocker* blocker = manager_->Get(handle);
        if (blocker != nullptr && blocker->IsBreaked && blocker->IsAnimPlaying) breaking_.push_back(handle);
    }
    seen_.assign(manager_->AllCellAnomalies().begin(), manager_->AllCellAnomalies().end());
    // The breaking ones go back into seen_ so that the next reading checks them again. A blocker
    // made and broken between two readings was not in seen_ and gets no look.
    seen_.insert(seen_.end(), breaking_.begin(), breaking_.end());
    for (CellBlockerHandle handle : seen_)
        if (const CellBlocker* blocker = manager_->Get(handle); blocker != nullptr && blocker->Visible)
            result.push_back(LookOf(*blocker));
}

// Yarn alone reads its pieces and its Appeared flag; other kinds get 0 pieces and count as
// appeared from the start.
CellBlockerLook LevelBlockerLooks::LookOf(const CellBlocker& blocker) const {
    return {.Id = blocker.Id(),
            .Pos = blocker.Pos,
            .Width = blocker.Width(),
            .Height = blocker.Height(),
            .Layers = LayersOf(blocker.Info),
            .OverItems = LiesOverItems(blocker.Kind()),
            .JoinsNeighbours = blocker.Kind() == CellBlockerKind::Jelly,
            .HiddenPicture = blocker.Kind() == CellBlockerKind::Bear && !blocker.FullPictureShown,
            .ReactsFrom = TraitsOf(blocker.Kind()).AnswersForce ? MinForceMagnitude : 0.0f,
            .Break = BreakOf(blocker.Kind()),
            .MissTap = MissTapOf(blocker.Kind()),
            .Breaking = blocker.IsBreaked,
            .BreakSeconds = blocker.BreakDuration,
            .Shakes = blocker.Shakes,
            .MissTaps = blocker.MissTaps,
            .CandiesShade = blocker.CandiesShade,
            .IsYarn = blocker.IsYarn(),
            .YarnPieces = blocker.IsYarn() ? YarnPiecesAt(*manager_, blocker.Pos) : uint16_t{0},
            .Appeared = !blocker.IsYarn() || blocker.Appeared};
}

ItemBlockerBreak LevelBlockerLooks::ItemBreakOf(const FieldItem& item) const {
    const ItemBlockerTemplate* templ = item.Blocker ? manager_->ItemTemplate(*item.Blocker) : nullptr;
    // An item without a blocker and a blocker without a template both end here, with the same
    // answer as a cake.
    if (templ == nullptr) return ItemBlockerBreak::None;
    switch (templ->Kind) {
    case ItemBlockerType::Animal: return ItemBlockerBreak::BreakOut;
    case ItemBlockerType::Cake: return ItemBlockerBreak::None;
    case ItemBlockerType::YarnBallTied: return ItemBlockerBreak::Untie;
    default: return ItemBlockerBreak::Fade;
    }
}

int LevelBlockerLooks::LayersOf(const State::AnomalyInfo* info) const {
    int layers = 1;
    // Follows the next-layer ids from definition to definition. If the first names a second and
    // that names a third with no successor, layers goes 1, 2, 3. An id without a definition adds
    // nothing and ends the walk, and a null info gives 1.
    while (info != nullptr && !info->SpawnCellAnomalyId.empty() && layers < MaxLayers) {
        info = manager_->FindDefinition(info->SpawnCellAnomalyId);
        if (info != nullptr) ++layers;
    }
    return layers;
}

}  // namespace Velmoran::Game::Match
