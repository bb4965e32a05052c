/*
 * Asks X11 directly about an SDL window, so tests can compare what the server really shows with
 * what was drawn.
 */
#include "tests/platform/desktop/DesktopTest.h"

// Last: the X headers define names (None, Status) that clash with others.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace Testing {

unsigned long X11WindowId(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL fills the info only when the caller has first stored the version it was built with.
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.window : 0;
}

SDL_Color ShownAt(SDL_Window* window, int x, int y) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Color colour{};
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return colour;
    if (XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap)) {
        const unsigned long pixel = XGetPixel(image, 0, 0);
        // Expects eight bits a channel with red highest: 0xFF8000 gives 255, 128, 0.
        colour = {static_cast<Uint8>((pixel & image->red_mask) >> 16), static_cast<Uint8>((pixel & image->green_mask) >> 8),
                  static_cast<Uint8>(pixel & image->blue_mask), 255};
        XDestroyImage(image);
    }
    return colour;
}

}  // namespace Testing
