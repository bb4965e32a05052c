#include <gtest/gtest.h>

#include "platform/Routine.h"

// Routine frames go back to a pool of the thread and come out of it again
// for any frame of their size class; frames beyond the classes use the heap.
namespace {

using Engine::Detail::AllocateRoutineFrame;
using Engine::Detail::ReleaseRoutineFrame;

TEST(RoutineFramePoolTest, AReleasedFrameIsHandedOutAgainForAFrameOfItsSizeClass) {
    void* first = AllocateRoutineFrame(200);
    void* second = AllocateRoutineFrame(200);
    ReleaseRoutineFrame(first, 200);
    ReleaseRoutineFrame(second, 200);

    void* again = AllocateRoutineFrame(193);  // the same 256-byte class, newest released first
    EXPECT_EQ(again, second);
    void* other = AllocateRoutineFrame(300);  // another class
    EXPECT_NE(other, first);
    EXPECT_EQ(AllocateRoutineFrame(256), first);

    ReleaseRoutineFrame(again, 193);
    ReleaseRoutineFrame(other, 300);
    ReleaseRoutineFrame(first, 256);
}

TEST(RoutineFramePoolTest, FramesBeyondTheLargestClassComeFromTheHeapAndGoBack) {
    void* large = AllocateRoutineFrame(64 * 1024);
    static_cast<char*>(large)[64 * 1024 - 1] = 1;
    ReleaseRoutineFrame(large, 64 * 1024);
    SUCCEED();
}

}  // namespace
