/*
 * Takes a picture of a live X window and writes it to disk as a PNG. SaveWindowPicture opens its
 * own display connection, asks for the window's size and then its pixels, and CopyToPng repacks
 * those into an RGB surface for SDL_image to save. A failure on the way comes back as false.
 */
#include "tests/game/WindowPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/desktop/SdlPtr.h"

// Last: the X headers define names (None, Status) that clash with others.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Testing {
namespace {

// Xlib's default handler ends the process on a protocol error; with this one, a window that has
// gone just leaves the picture unsaved.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

bool CopyToPng(XImage& image, const std::filesystem::path& file) {
    Engine::Desktop::SurfacePtr picture(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 24, SDL_PIXELFORMAT_RGB24));
    if (!picture) return false;
    for (int y = 0; y < image.height; ++y) {
        auto* row = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < image.width; ++x) {
            const unsigned long pixel = XGetPixel(&image, x, y);
            // The shifts take red in bits 16 to 23, green in 8 to 15 and blue below: pixel
            // 0x336699 gives 0x33, 0x66, 0x99.
            row[x * 3] = static_cast<Uint8>((pixel & image.red_mask) >> 16);
            row[x * 3 + 1] = static_cast<Uint8>((pixel & image.green_mask) >> 8);
            row[x * 3 + 2] = static_cast<Uint8>(pixel & image.blue_mask);
        }
    }
    return IMG_SavePNG(picture.get(), file.c_str()) == 0;
}

}  // namespace

std::filesystem::path KeptPicture(const std::string& name) {
    const auto folder = std::filesystem::current_path() / "pictures";
    std::filesystem::create_directories(folder);
    return folder / name;
}

bool SaveWindowPicture(unsigned long window, const std::filesystem::path& file) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const auto previousHandler = XSetErrorHandler(IgnoreXError);
    bool saved = false;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes)) {
        if (XImage* image =
                XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap)) {
            saved = CopyToPng(*image, file);
            XDestroyImage(image);
        }
    }
    // The handler belongs to the whole process, so the earlier one goes back whether or not the
    // picture was saved.
    XSetErrorHandler(previousHandler);
    XCloseDisplay(display);
    return saved;
}

}  // namespace Testing
