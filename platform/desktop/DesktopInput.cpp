#include "platform/desktop/DesktopInput.h"

#include <SDL.h>

#include <optional>

#include "platform/Application.h"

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
            default: break;
        }
    }
    return keys;
}

}  // namespace Engine::Desktop
