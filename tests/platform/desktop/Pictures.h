/*
 * Helpers that read single pixels of a surface in memory and compare them with the background
 * colour. Points must lie inside the picture, as nothing checks them.
 */
#pragma once
// Reading pictures the desktop back end wrote.
#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "platform/desktop/DesktopRenderPort.h"

namespace Testing {

// Rows are stepped by pitch, which may exceed the width in bytes: with 4-byte pixels and a pitch
// of 400, point 3, 2 starts at byte 812.
inline SDL_Color PixelAt(SDL_Surface* picture, int x, int y) {
    SDL_Color color;
    Uint32 value = 0;
    SDL_memcpy(&value, static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * picture->format->BytesPerPixel,
               picture->format->BytesPerPixel);
    SDL_GetRGBA(value, picture->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

// Each point shows the empty game area's colour.
inline void ExpectBackgroundAt(SDL_Surface* picture, std::initializer_list<std::pair<int, int>> points) {
    constexpr SDL_Color kBackground = Engine::Desktop::DesktopRenderPort::kBackground;
    for (const auto& [x, y] : points) {
        const SDL_Color color = PixelAt(picture, x, y);
        EXPECT_TRUE(color.r == kBackground.r && color.g == kBackground.g && color.b == kBackground.b)
            << "at " << x << "," << y << ": " << int(color.r) << "," << int(color.g) << "," << int(color.b);
    }
}

}  // namespace Testing
