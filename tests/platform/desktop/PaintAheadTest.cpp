#include "platform/desktop/PaintAhead.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

namespace {

using Engine::Desktop::PaintAhead;
using Engine::Desktop::SurfacePtr;

// A 2 x 2 picture whose pixels all hold `value`.
SurfacePtr Filled(Uint32 value) {
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(picture.get(), nullptr, value);
    return picture;
}
Uint32 FirstPixel(const SurfacePtr& picture) { return *static_cast<const Uint32*>(picture->pixels); }

// Each picture is painted once, whoever asks first (the thread ahead or
// several askers at once), and every asker gets a copy of its own.
TEST(PaintAheadTest, EachPictureIsPaintedOnceAndHandedOutAsCopies) {
    std::array<std::atomic<int>, 3> painted{};
    std::vector<PaintAhead::Painter> painters;
    for (int i = 0; i < 2; ++i)
        painters.emplace_back([&painted, i] {
            ++painted[i];
            return Filled(0x01010101u * static_cast<Uint32>(i + 1));
        });
    painters.emplace_back([&painted] {
        ++painted[2];
        return SurfacePtr();
    });
    PaintAhead ahead(std::move(painters));
    std::vector<std::thread> askers;
    for (int t = 0; t < 4; ++t)
        askers.emplace_back([&ahead] {
            for (std::size_t i = 0; i < 3; ++i) ahead.Copy(2 - i);
        });
    for (auto& asker : askers) asker.join();

    SurfacePtr first = ahead.Copy(0);
    ASSERT_NE(first, nullptr);
    SDL_FillRect(first.get(), nullptr, 0);
    EXPECT_EQ(FirstPixel(ahead.Copy(0)), 0x01010101u) << "a changed copy leaves the picture";
    EXPECT_EQ(FirstPixel(ahead.Copy(1)), 0x02020202u);
    EXPECT_EQ(ahead.Copy(2), nullptr) << "a painter that gave none";
    EXPECT_EQ(ahead.Copy(3), nullptr) << "no such picture";
    for (const auto& count : painted) EXPECT_EQ(count, 1);
}

}  // namespace
