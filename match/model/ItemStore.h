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
    void Destroy(ItemHandle handle);

    // Null when the handle is none or its item was destroyed.
    FieldItem* Get(ItemHandle handle) { return slots_.Get(handle); }
    const FieldItem* Get(ItemHandle handle) const { return slots_.Get(handle); }
    bool IsAlive(ItemHandle handle) const { return Get(handle) != nullptr; }
    std::size_t AliveCount() const { return slots_.AliveCount(); }

    // From now on the store logs every item made or destroyed, for a picture
    // of the board that follows only what changed; a board nobody follows
    // keeps no log.
    void Follow();
    // The items made or destroyed since the last call, in that order, moved
    // into `into` (cleared first); the log starts afresh.
    void TakeChanges(std::vector<ItemHandle>& into);

private:
    void Log(ItemHandle handle);

    std::size_t capacity_;
    SlotStore<FieldItem, ItemHandle> slots_;
    bool followed_ = false;
    std::vector<ItemHandle> changes_;
    std::vector<std::vector<PathStep>> spareSteps_;  // for slots not made yet
};

}  // namespace Velmoran::Game::Match
