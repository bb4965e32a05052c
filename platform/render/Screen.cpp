/*
 * Keeps the screen size in the current Runtime, stored as floats and truncated to whole pixels by
 * Width and Height.
 */
#include "platform/render/Screen.h"

#include "platform/Debug.h"
#include "platform/internal/RuntimeImpl.h"
#include "platform/render/DrawnChanges.h"

namespace Engine::Screen {

Vec2 Size() {
    return Runtime::Exists() ? Runtime::Current().impl().presentation.screen : Vec2{kDefaultWidth, kDefaultHeight};
}
int Width() { return static_cast<int>(Size().x); }
int Height() { return static_cast<int>(Size().y); }
void SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return Debug::LogError("Screen.SetSize: the size must be positive");
    // Setting the size it already has marks no change, so it causes no new draw list.
    DrawnChanges::Set(Runtime::Current().impl().presentation.screen,
                      Vec2{static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace Engine::Screen
