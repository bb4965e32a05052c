/*
 * Creates and destroys items in reusable slots while keeping each slot's path buffer alive across
 * its items. Once Follow has run, both operations log the handle until TakeChanges collects it.
 */
#include "match/model/ItemStore.h"

#include <utility>

namespace Velmoran::Game::Match {

namespace {
constexpr std::size_t PathCapacity = 32;
}

ItemStore::ItemStore(std::size_t capacity) : capacity_(capacity), slots_(capacity), spareSteps_(capacity) {
    for (std::vector<PathStep>& steps : spareSteps_) steps.reserve(PathCapacity);
}

ItemHandle ItemStore::Create(const FieldItem& item) {
    const ItemHandle handle = slots_.Create([this, &item](FieldItem& slot) {
        // Keep the slot's path storage: copy everything but the steps.
        std::vector<PathStep> steps = std::move(slot.Path.Steps);
        if (steps.capacity() == 0 && !spareSteps_.empty()) {
            steps = std::move(spareSteps_.back());
            spareSteps_.pop_back();
        }
        steps.reserve(PathCapacity);
        // This assignment overwrites the slot's path too, so its buffer waits in `steps` and is
        // put back afterwards; Clear then drops old steps but keeps the capacity.
        slot = item;
        slot.Path.Steps = std::move(steps);
        slot.Path.Clear();
    });
    Log(handle);
    return handle;
}

void ItemStore::Destroy(ItemHandle handle) {
    // A stale handle must not reach the log.
    if (!IsAlive(handle)) return;
    slots_.Destroy(handle);
    Log(handle);
}

void ItemStore::Follow() {
    followed_ = true;
    changes_.reserve(capacity_);
}

void ItemStore::TakeChanges(std::vector<ItemHandle>& into) {
    into.clear();
    into.swap(changes_);
}

void ItemStore::Log(ItemHandle handle) {
    if (followed_) changes_.push_back(handle);
}

}  // namespace Velmoran::Game::Match
