#include "tests/platform/desktop/DesktopTest.h"

// Last: the X headers define names (None, Status) that clash with others.
#include <SDL_syswm.h>

namespace Testing {

unsigned long X11WindowId(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.window : 0;
}

}  // namespace Testing
