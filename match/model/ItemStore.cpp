#include "match/model/ItemStore.h"

#include <utility>

namespace Velmoran::Game::Match {

namespace {
constexpr std::size_t PathCapacity = 32;
}

ItemStore::ItemStore(std::size_t capacity) {
    slots_.reserve(capacity);
    free_.reserve(capacity);
}

ItemHandle ItemStore::Create(const FieldItem& item) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        slots_.back().Item.Path.Steps.reserve(PathCapacity);
    }
    Slot& slot = slots_[index];
    // Keep the slot's path storage: copy everything but the steps.
    std::vector<PathStep> steps = std::move(slot.Item.Path.Steps);
    slot.Item = item;
    slot.Item.Path.Steps = std::move(steps);
    slot.Item.Path.Clear();
    slot.Alive = true;
    return {index, slot.Generation};
}

void ItemStore::Destroy(ItemHandle handle) {
    if (!IsAlive(handle)) return;
    Slot& slot = slots_[handle.Index];
    slot.Alive = false;
    if (++slot.Generation == 0) slot.Generation = 1;
    free_.push_back(handle.Index);
}

FieldItem* ItemStore::Get(ItemHandle handle) {
    return const_cast<FieldItem*>(std::as_const(*this).Get(handle));
}

const FieldItem* ItemStore::Get(ItemHandle handle) const {
    if (handle.IsNone() || handle.Index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.Index];
    return slot.Alive && slot.Generation == handle.Generation ? &slot.Item : nullptr;
}

}  // namespace Velmoran::Game::Match
