/*
 * Answers with a value-initialised Resolution, so the refresh rate reads 0 too.
 */
#include "platform/Screen.h"

namespace Engine::Screen {

Resolution CurrentResolution() { return {}; }

}  // namespace Engine::Screen
