/*
 * Shows finished frames, either through SDL_RenderPresent or by copying pixels from the back
 * buffer to the window with GLX. The constructor decides which: copySubBuffer_ stays null unless
 * each requirement is met, and a null there sends each frame through SDL. With the copy at hand,
 * state_ moves from Sized through Settling to Kept as whole frames are presented, and in Kept the
 * areas given to Present are copied alone. buffer_ is measured on leaving Settling and is what
 * later areas are clipped to and flipped against.
 */
#include "platform/desktop/WindowPresenter.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Engine::Desktop {

namespace {

using QueryExtensions = const char* (*)(Display* display, int screen);
using CopySubBuffer = void (*)(Display* display, XID drawable, int x, int y, int width, int height);
using QueryDrawable = void (*)(Display* display, XID drawable, int attribute, unsigned int* value);
constexpr int kGlxWidth = 0x801D, kGlxHeight = 0x801E;

// Pixels a logical edge may land off by, in SDL's rounding of the logical size.
constexpr int kPixelSlack = 2;

bool IsOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

bool HasGlxExtension(Display* display, std::string_view name) {
    const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const char* extensions = query ? query(display, DefaultScreen(display)) : nullptr;
    if (!extensions) return false;
    // Compares whole words of the space-separated list, since a plain search would also accept a
    // longer extension name that merely contains this one.
    for (std::string_view rest = extensions; !rest.empty();) {
        const auto end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        // The last word has no space after it; the limit keeps remove_prefix from going past the
        // end, which would be undefined.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

WindowPresenter::WindowPresenter(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
    SDL_SysWMinfo system;
    // SDL_GetWindowWMInfo needs the version filled in beforehand and fails without it.
    SDL_VERSION(&system.version);
    if (!IsOpenGl(renderer) || !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return;
    Display* display = system.info.x11.display;
    if (!HasGlxExtension(display, "GLX_MESA_copy_sub_buffer")) return;
    copySubBuffer_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    queryDrawable_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glXQueryDrawable"));
    // Both calls or neither: copySubBuffer_ alone is tested elsewhere, and BufferSize calls
    // queryDrawable_ without a check.
    if (!copySubBuffer_ || !queryDrawable_) copySubBuffer_ = queryDrawable_ = nullptr;
    display_ = display;
    drawable_ = system.info.x11.window;
}

void WindowPresenter::Exposed() {
    // Kept becomes Exposed, which redraws whole but trusts buffer_ as measured. Sized and Settling
    // already ask for a whole frame and must not be cut short, so they stay.
    if (state_ == State::Kept) state_ = State::Exposed;
    else if (state_ == State::Shown) state_ = State::Sized;
}

void WindowPresenter::PresentWhole() {
    // After SDL's present the back buffer's content can't be relied on, so the state goes to
    // Settling and not straight to Kept.
    if (!copySubBuffer_ || state_ == State::Sized) {
        SDL_RenderPresent(renderer_);
        state_ = copySubBuffer_ ? State::Settling : State::Shown;
        return;
    }
    // Measured just here: an Exposed frame has had no resize since, as Resized would have set
    // Sized.
    if (state_ == State::Settling) buffer_ = BufferSize();
    Copy({0, 0, buffer_.x, buffer_.y});
    state_ = State::Kept;
}

void WindowPresenter::Present(const std::vector<SDL_Rect>& areas) {
    // Without a kept picture the areas are ignored and everything is shown, so the caller must
    // have drawn the whole frame.
    if (!KeepsPicture()) return PresentWhole();
    for (const SDL_Rect& area : areas) {
        const SDL_Rect pixels = PixelsOf(area);
        if (pixels.w > 0 && pixels.h > 0) Copy(pixels);
    }
}

// What the driver drew into is the window's size as the X server had it
// when the frame began; SDL's may be a resize behind. A buffer smaller than
// the part copied would be an X error, which ends the game.
SDL_Point WindowPresenter::BufferSize() const {
    SDL_RenderFlush(renderer_);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    unsigned int serverWidth = 0, serverHeight = 0;
    const auto query = reinterpret_cast<QueryDrawable>(queryDrawable_);
    query(static_cast<Display*>(display_), drawable_, kGlxWidth, &serverWidth);
    query(static_cast<Display*>(display_), drawable_, kGlxHeight, &serverHeight);
    // The smaller of the two sizes on each axis, so a copy stays within both: 1280 from SDL and
    // 1024 from the server give 1024.
    return {std::min(width, static_cast<int>(serverWidth)), std::min(height, static_cast<int>(serverHeight))};
}

void WindowPresenter::Copy(const SDL_Rect& pixels) {
    // SDL hands its queued drawing to GL; the copy waits for GL to finish it.
    SDL_RenderFlush(renderer_);
    reinterpret_cast<CopySubBuffer>(copySubBuffer_)(static_cast<Display*>(display_), drawable_, pixels.x, pixels.y,
                                                     pixels.w, pixels.h);
}

SDL_Rect WindowPresenter::PixelsOf(const SDL_Rect& area) const {
    int outputWidth = 0, outputHeight = 0, windowWidth = 0, windowHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // Avoids dividing by zero below; Present skips the empty rectangle returned.
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    // Window units to pixels: more than one on a high-density display.
    const float across = static_cast<float>(outputWidth) / static_cast<float>(windowWidth);
    const float down = static_cast<float>(outputHeight) / static_cast<float>(windowHeight);
    const auto pixel = [&](int x, int y) {
        int windowX = 0, windowY = 0;
        SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x), static_cast<float>(y), &windowX, &windowY);
        return SDL_FPoint{static_cast<float>(windowX) * across, static_cast<float>(windowY) * down};
    };
    const SDL_FPoint topLeft = pixel(area.x, area.y), bottomRight = pixel(area.x + area.w, area.y + area.h);
    // Edges are rounded outwards and widened by the slack, then clipped to the buffer. An area
    // wholly outside it can come out with a width or height of zero or less, which Present skips.
    const int left = std::max(static_cast<int>(std::floor(topLeft.x)) - kPixelSlack, 0);
    const int top = std::max(static_cast<int>(std::floor(topLeft.y)) - kPixelSlack, 0);
    const int right = std::min(static_cast<int>(std::ceil(bottomRight.x)) + kPixelSlack, buffer_.x);
    const int bottom = std::min(static_cast<int>(std::ceil(bottomRight.y)) + kPixelSlack, buffer_.y);
    // GL counts y from the bottom, so the lower edge gives the origin. At one pixel per unit in a
    // 720 high buffer, an area from y 100 to 200 widens to 98 to 202 and becomes y 518, height
    // 104.
    return {left, buffer_.y - bottom, right - left, bottom - top};
}

}  // namespace Engine::Desktop
