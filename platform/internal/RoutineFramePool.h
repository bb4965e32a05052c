#pragma once
#include <cstddef>

#include "platform/Routine.h"

namespace Engine::Detail {

// A standard allocator over the routine frames' pool, for the book-keeping
// that goes with each started routine.
template <class T>
struct RoutineFrameAllocator {
    using value_type = T;

    RoutineFrameAllocator() = default;
    template <class U>
    RoutineFrameAllocator(const RoutineFrameAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateRoutineFrame(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { ReleaseRoutineFrame(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const RoutineFrameAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Engine::Detail
