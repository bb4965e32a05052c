#include <array>
#include <cstddef>
#include <new>
#include <utility>

#include "platform/Routine.h"

// Routine frames come and go by the dozen in every move (one per cleared
// item, goal credit and powerup), so they are kept on free lists by size
// class instead of going back to the heap. Routines run on the main thread;
// each thread has a pool of its own, so no lock is needed. A thread's pool
// holds at most as many blocks per class as were live at once, and hands
// them back to the heap when the thread ends.

namespace Engine::Detail {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // blocks up to 2 KiB; larger ones use the heap
constexpr std::size_t kLargest = kGranule * kClasses;

struct FreeBlock {
    FreeBlock* next;
};

class FramePool {
public:
    FramePool() = default;
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;
    ~FramePool() {
        for (FreeBlock*& head : free_) {
            while (head != nullptr) ::operator delete(std::exchange(head, head->next));
        }
    }

    void* Allocate(std::size_t size) {
        if (size > kLargest) return ::operator new(size);
        FreeBlock*& head = free_[ClassOf(size)];
        if (head == nullptr) return ::operator new((ClassOf(size) + 1) * kGranule);
        return std::exchange(head, head->next);
    }
    void Release(void* block, std::size_t size) noexcept {
        if (size > kLargest) {
            ::operator delete(block);
            return;
        }
        FreeBlock*& head = free_[ClassOf(size)];
        head = ::new (block) FreeBlock{head};
    }

private:
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }

    std::array<FreeBlock*, kClasses> free_{};
};

FramePool& ThreadPool() {
    thread_local FramePool pool;
    return pool;
}

}  // namespace

void* AllocateRoutineFrame(std::size_t size) { return ThreadPool().Allocate(size); }
void ReleaseRoutineFrame(void* frame, std::size_t size) noexcept { ThreadPool().Release(frame, size); }

}  // namespace Engine::Detail
