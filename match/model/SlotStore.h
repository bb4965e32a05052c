#pragma once
#include <concepts>
#include <cstdint>
#include <utility>
#include <vector>

namespace Velmoran::Game::Match {

// Values in reusable slots, reached by generation-checked handles: removing
// a value frees its slot for the next one and leaves every handle to it
// finding nothing. `Handle` is a plain {Index, Generation} pair whose
// generation 0 means none.
template <class T, class Handle>
class SlotStore {
public:
    explicit SlotStore(std::size_t capacity = 0) {
        slots_.reserve(capacity);
        free_.reserve(capacity);
    }

    // Takes a free slot, or a new one, and lets `fill` set its value; a
    // reused slot still holds the value removed from it, whose storage
    // `fill` may keep.
    template <std::invocable<T&> Fill>
    Handle Create(Fill&& fill) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        std::forward<Fill>(fill)(slot.Value);
        slot.Alive = true;
        return {index, slot.Generation};
    }
    Handle Create(T value) {
        return Create([&value](T& slot) { slot = std::move(value); });
    }

    // Nothing for a handle that finds nothing.
    void Destroy(Handle handle) {
        if (Get(handle) == nullptr) return;
        Slot& slot = slots_[handle.Index];
        slot.Alive = false;
        if (++slot.Generation == 0) slot.Generation = 1;
        free_.push_back(handle.Index);
    }

    // Null when the handle is none or its value was removed.
    T* Get(Handle handle) { return const_cast<T*>(std::as_const(*this).Get(handle)); }
    const T* Get(Handle handle) const {
        if (handle.Generation == 0 || handle.Index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.Index];
        return slot.Alive && slot.Generation == handle.Generation ? &slot.Value : nullptr;
    }
    std::size_t AliveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        T Value;
        uint32_t Generation = 1;
        bool Alive = false;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace Velmoran::Game::Match
