#pragma once
#include <vector>

#include "match/model/FieldItem.h"
#include "match/model/ItemHandle.h"
#include "match/model/SlotStore.h"

namespace Velmoran::Game::Match {

// Owns the items of one board in reusable slots. Destroying an item frees its
// slot for the next item and leaves every handle to it finding nothing; a
// reused slot keeps its path storage, and a new slot takes storage grown
// with the store, so items made during a move allocate nothing.
class ItemStore {
public:
    explicit ItemStore(std::size_t capacity = 128);

    // A fresh item with an empty path.
    ItemHandle Create(const FieldItem& item);
    void Destroy(ItemHandle handle) { slots_.Destroy(handle); }

    // Null when the handle is none or its item was destroyed.
    FieldItem* Get(ItemHandle handle) { return slots_.Get(handle); }
    const FieldItem* Get(ItemHandle handle) const { return slots_.Get(handle); }
    bool IsAlive(ItemHandle handle) const { return Get(handle) != nullptr; }
    std::size_t AliveCount() const { return slots_.AliveCount(); }

private:
    SlotStore<FieldItem, ItemHandle> slots_;
    std::vector<std::vector<PathStep>> spareSteps_;  // for slots not made yet
};

}  // namespace Velmoran::Game::Match
