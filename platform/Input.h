#pragma once

namespace Engine::Input {

// Whether several fingers are tracked at once; off (one finger at a time)
// until the game switches it on. A device setting: it holds for the whole
// process, across engine restarts.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

}  // namespace Engine::Input
