#pragma once
#include <cstdint>

namespace Velmoran::Game::Match {

// Refers to an item of the board's item store. Once the item is destroyed its
// slot's generation moves on and the handle finds nothing.
struct ItemHandle {
    uint32_t Index = 0;
    uint32_t Generation = 0;  // 0: no item

    bool IsNone() const { return Generation == 0; }
    explicit operator bool() const { return !IsNone(); }
    friend bool operator==(ItemHandle, ItemHandle) = default;
};

}  // namespace Velmoran::Game::Match
