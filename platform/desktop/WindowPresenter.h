#pragma once
#include <vector>

#include "platform/desktop/SdlPtr.h"

namespace Engine::Desktop {

// Shows what was drawn into the window. Where the GL driver can show a part
// of the window's back buffer and keep the buffer as drawn (an OpenGL
// renderer on X11 with GLX_MESA_copy_sub_buffer, as Mesa's drivers have), a
// frame need only draw and show what changed: showing the whole picture
// costs the software rasteriser about a core at the game's full size.
// Elsewhere every frame is drawn whole and shown through SDL.
//
// The first frame and an exposed window's are drawn whole. A frame after a
// resize is drawn whole and shown through SDL, which lets the driver take
// the window's new size; the frame after it is drawn whole again into the
// buffer of that size. From then on the buffer keeps what was drawn.
class WindowPresenter {
public:
    WindowPresenter(SDL_Window* window, SDL_Renderer* renderer);

    // The window no longer shows what was drawn: its picture is to be drawn again.
    void Exposed();
    void Resized() { state_ = State::Sized; }
    // Whether the next frame has to be drawn whole, changed or not.
    bool Lost() const { return state_ != State::Kept && state_ != State::Shown; }
    // Whether parts of the window can be shown alone, its picture kept.
    bool ShowsParts() const { return copySubBuffer_ != nullptr; }
    // Whether the window's back buffer holds the frame last shown, so the
    // next may draw over it only what changed and show that part.
    bool KeepsPicture() const { return state_ == State::Kept; }
    // Shows all that was drawn.
    void PresentWhole();
    // Shows the parts `areas` (logical units) of what was drawn, when the picture is kept.
    void Present(const std::vector<SDL_Rect>& areas);

private:
    enum class State {
        Sized,     // the next frame is drawn whole and shown through SDL
        Settling,  // the next is drawn whole into the buffer at the window's size, and kept
        Exposed,   // the next is drawn whole into the buffer, and kept
        Kept,      // the buffer holds what the window shows
        Shown,     // shown through SDL, nothing kept (no part can be shown)
    };

    // The part of the buffer's pixels that shows `area`, from the bottom left as GL counts.
    SDL_Rect PixelsOf(const SDL_Rect& area) const;
    // Shows `pixels` of the back buffer once SDL's drawing is done.
    void Copy(const SDL_Rect& pixels);
    // The size the driver drew the frame in: the window's own, no larger than SDL's.
    SDL_Point BufferSize() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    // The driver takes the window's size on the first drawing.
    State state_ = State::Settling;
    SDL_Point buffer_{};  // the back buffer's size since it settled
    // GLX's display, window and calls (their X types stay in the source).
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    void (*copySubBuffer_)() = nullptr;
    void (*queryDrawable_)() = nullptr;
};

}  // namespace Engine::Desktop
