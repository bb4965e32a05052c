#include "platform/desktop/SdlVideo.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/Debug.h"

namespace Engine::Desktop {

std::unique_ptr<SdlVideo> SdlVideo::Open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogWarning(std::string("No display (") + SDL_GetError() + "): running headless");
        return nullptr;
    }
    // SDL falls back to drivers that draw into memory only; nobody would see that window.
    if (const std::string driver = SDL_GetCurrentVideoDriver(); driver == "offscreen" || driver == "dummy") {
        Debug::LogWarning("No display: running headless");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("The font library did not start (") + TTF_GetError() + "): running headless");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // PNG writing needs no loader; the flag only keeps the library's own start-up in step.
    IMG_Init(IMG_INIT_PNG);
    return std::unique_ptr<SdlVideo>(new SdlVideo());
}

SdlVideo::~SdlVideo() {
    IMG_Quit();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace Engine::Desktop
