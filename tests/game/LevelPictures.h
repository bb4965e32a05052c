#pragma once
// What the level's pictures show around the board.
#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "tests/platform/desktop/Pictures.h"

namespace Testing {

// The level's background behind the board, a dark green, not the window's own teal.
inline bool LevelBackground(SDL_Color c) { return c.g > c.r + 15 && c.g > c.b && c.g < 130; }

inline void ExpectLevelBackgroundAt(SDL_Surface* picture, std::initializer_list<std::pair<int, int>> points) {
    for (const auto& [x, y] : points) {
        const SDL_Color c = PixelAt(picture, x, y);
        EXPECT_TRUE(LevelBackground(c)) << "the level's background at " << x << "," << y << ": " << int(c.r) << ","
                                        << int(c.g) << "," << int(c.b);
    }
}

}  // namespace Testing
