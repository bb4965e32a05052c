#pragma once
#include "platform/Vector.h"

// The size of the game's screen in pixels: the logical portrait resolution
// the window backend shows, which the overlay canvases fit and the cameras'
// pixel rectangles default to. Without a running engine it reads as the default.
namespace Engine::Screen {

inline constexpr int kDefaultWidth = 1080;
inline constexpr int kDefaultHeight = 1920;

int Width();
int Height();
Vec2 Size();
// Non-positive sizes are an engine error and leave the size as it was.
void SetSize(int width, int height);

}  // namespace Engine::Screen
