#pragma once
#include <optional>

#include "match/model/IdIndex.h"
#include "match/model/ItemPath.h"
#include "common/PowerupKind.h"
#include "state/defs/field/AnomalyInfo.h"

namespace Velmoran::Game::Match {

// A blocker riding on one item.
struct ItemBlocker {
    IdIndex Id = NoId;
    const State::AnomalyInfo* Info = nullptr;
    bool CanMatch = false;         // the carrying item may still match
    bool BreaksByPowerup = false;  // breaks when an impact hits its cell
    bool IsDeliveryTarget() const { return Info != nullptr && Info->IsDeliveryTarget; }
};

// Whatever stands in a board cell: a colour item or a powerup item, perhaps
// carrying an item blocker, with the path it has still to be shown taking.
struct FieldItem {
    IdIndex Id = NoId;
    bool IsColourItem = false;
    PowerupKind Powerup = PowerupKind::INVALID;  // INVALID: no powerup component
    std::optional<ItemBlocker> Blocker;
    ItemPath Path;
    int LastPathLength = 0;  // steps of the last path shown, delay points included

    bool HasPowerup() const { return Powerup != PowerupKind::INVALID; }
    // A colour item matches unless it is a powerup or its blocker forbids it.
    bool CanMatch() const { return IsColourItem && !HasPowerup() && (!Blocker || Blocker->CanMatch); }

    // Throws std::logic_error "AttachItemAnomaly: Field item already contains
    // anomaly <id>" when a blocker rides on the item already.
    void AttachItemBlocker(const ItemBlocker& blocker, const std::string& blockerName);
    // The blocker taken off the item, or none.
    std::optional<ItemBlocker> DetachItemBlocker();
};

}  // namespace Velmoran::Game::Match
