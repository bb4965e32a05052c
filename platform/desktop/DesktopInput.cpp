#include "platform/desktop/DesktopInput.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "platform/Application.h"
#include "platform/desktop/DesktopWindow.h"

namespace Engine::Desktop {

namespace {

std::optional<Input::KeyCode> GameKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE: return Input::KeyCode::Escape;
        case SDLK_s: return Input::KeyCode::S;
        case SDLK_t: return Input::KeyCode::T;
        case SDLK_LEFT: return Input::KeyCode::LeftArrow;
        case SDLK_RIGHT: return Input::KeyCode::RightArrow;
        default: return std::nullopt;
    }
}

// SDL gives mouse positions in the window's logical units from the top; the
// engine's screen counts from the bottom.
Vec2 ScreenPoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(DesktopWindow::kLogicalHeight - y)}; }

PointerEvent Mouse(PointerEvent::Kind kind, int x, int y) {
    return {.kind = kind, .id = 0, .position = ScreenPoint(x, y), .mouse = true};
}

}  // namespace

std::vector<KeyEvent> DesktopInput::TakeEvents() {
    std::vector<KeyEvent> keys;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Held keys repeat as further downs; the game counts one press.
                if (event.key.repeat) break;
                if (const auto key = GameKey(event.key.keysym.sym)) keys.push_back({*key, event.type == SDL_KEYDOWN});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The left button is the one touch; the others are not the game's.
                if (event.button.button != SDL_BUTTON_LEFT) break;
                pointers_.push_back(Mouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                          event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: pointers_.push_back(Mouse(PointerEvent::Kind::Move, event.motion.x, event.motion.y)); break;
            case SDL_MOUSEWHEEL: scroll_ += event.wheel.preciseY; break;
            default: break;
        }
    }
    return keys;
}

std::vector<PointerEvent> DesktopInput::TakePointerEvents() { return std::exchange(pointers_, {}); }

float DesktopInput::TakeScroll() { return std::exchange(scroll_, 0.f); }

}  // namespace Engine::Desktop
