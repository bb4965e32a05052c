/*
 * Keeps at most one blocker on an item: a refused attach leaves the first untouched, and a detach
 * makes room for another.
 */
#include "match/model/FieldItem.h"

#include <stdexcept>
#include <string>

namespace Velmoran::Game::Match {

void FieldItem::AttachItemBlocker(const ItemBlocker& blocker, const std::string& blockerName) {
    if (Blocker) throw std::logic_error("AttachItemAnomaly: Field item already contains anomaly " + blockerName);
    Blocker = blocker;
}

std::optional<ItemBlocker> FieldItem::DetachItemBlocker() {
    // Copied first, as the reset destroys the held value.
    std::optional<ItemBlocker> detached = Blocker;
    Blocker.reset();
    return detached;
}

}  // namespace Velmoran::Game::Match
