/*
 * Replaces the global operator new and delete, so that allocations made through them on a thread
 * raise that thread's own counter. The plain and aligned forms of new all go through Allocate, and
 * each form of delete hands its block to std::free. A benchmark reads the counter before and after
 * the measured work and takes the difference, as nothing resets it.
 */
#include "bench/support/CountingAllocator.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Per thread: a move's or a frame's count leaves out what the save writer's
// thread allocates meanwhile.
thread_local std::uint64_t allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment) {
    ++allocations;
    // malloc(0) may return null, which would be taken below for a failed allocation.
    if (size == 0) size = 1;
    // aligned_alloc gets a multiple of the alignment: 40 bytes at 32 become 64.
    void* memory = alignment <= alignof(std::max_align_t)
                       ? std::malloc(size)
                       : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!memory) throw std::bad_alloc();
    return memory;
}

}  // namespace

namespace Bench {

std::uint64_t Allocations() { return allocations; }

}  // namespace Bench

void* operator new(std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new[](std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t alignment) { return Allocate(size, static_cast<std::size_t>(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return Allocate(size, static_cast<std::size_t>(alignment)); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
