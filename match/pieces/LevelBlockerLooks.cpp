#include "match/pieces/LevelBlockerLooks.h"

namespace Velmoran::Game::Match {

namespace {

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

}  // namespace

void LevelBlockerLooks::Collect(std::vector<CellBlockerLook>& result) const {
    result.clear();
    for (CellBlockerHandle handle : manager_->AllCellAnomalies()) {
        const CellBlocker* blocker = manager_->Get(handle);
        if (blocker == nullptr || blocker->IsBreaked || !blocker->Visible) continue;
        result.push_back({.Id = blocker->Id(),
                          .Pos = blocker->Pos,
                          .Width = blocker->Width(),
                          .Height = blocker->Height(),
                          .Layers = LayersOf(blocker->Info),
                          .OverItems = LiesOverItems(blocker->Kind()),
                          .JoinsNeighbours = blocker->Kind() == CellBlockerKind::Jelly,
                          .HiddenPicture = blocker->Kind() == CellBlockerKind::Bear && !blocker->FullPictureShown,
                          .ReactsFrom = TraitsOf(blocker->Kind()).AnswersForce ? MinForceMagnitude : 0.0f});
    }
}

int LevelBlockerLooks::LayersOf(const State::AnomalyInfo* info) const {
    int layers = 1;
    while (info != nullptr && !info->SpawnCellAnomalyId.empty() && layers < MaxLayers) {
        info = manager_->FindDefinition(info->SpawnCellAnomalyId);
        if (info != nullptr) ++layers;
    }
    return layers;
}

}  // namespace Velmoran::Game::Match
