#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/desktop/SdlPtr.h"
#include "tests/game/GameProcess.h"
#include "tests/platform/desktop/Pictures.h"

namespace Testing {
namespace {

using Engine::Desktop::SurfacePtr;

// Where the game's logical picture (from the top) shows the framed 9 x 9
// room, and the strips above and below it where the other room lay.
struct Strip {
    int top, bottom;
};
constexpr int kLeft = 100, kRight = 980;
constexpr Strip kRoom{560, 1480}, kAbove{330, 520}, kBelow{1540, 1660};

bool Plate(SDL_Color c) { return c.b > 170 && c.b > c.r + 15 && c.g > 140; }

int PlatesIn(SDL_Surface* picture, Strip strip) {
    int plates = 0;
    for (int y = strip.top; y < strip.bottom; y += 10)
        for (int x = kLeft; x < kRight; x += 10) plates += Plate(PixelAt(picture, x, y));
    return plates;
}

// The road plays the level of two rooms in the window by itself: at its
// start, once the board has moved on to the second room and at its end,
// the room being played fills the board's place and nothing of the other
// room shows around it.
TEST(SublevelWindow, OnlyTheRoomBeingPlayedShows) {
    GameProcess game;
    const auto folder = game.DataFolder() / "shots";
    const GameRun run =
        game.Run("--play-road --level level_007_01 --level-screenshots '" + folder.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    for (const char* name : {"start.png", "sublevel.png", "end.png"}) {
        SCOPED_TRACE(name);
        SurfacePtr picture(IMG_Load((folder / name).c_str()));
        ASSERT_TRUE(picture) << IMG_GetError();
        // Of 88 x 92 samples, about a third show the plates around the items.
        EXPECT_GT(PlatesIn(picture.get(), kRoom), 1500) << "the room's cells";
        EXPECT_EQ(PlatesIn(picture.get(), kAbove), 0) << "cells above the room";
        EXPECT_EQ(PlatesIn(picture.get(), kBelow), 0) << "cells below the room";
    }
}

}  // namespace
}  // namespace Testing
