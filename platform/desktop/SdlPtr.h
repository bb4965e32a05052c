#pragma once
// Owning handles for SDL objects: each frees its object with the library's
// own call when it goes out of scope.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace Engine::Desktop {

template <auto Free>
struct SdlDeleter {
    template <class T>
    void operator()(T* object) const {
        if (object) Free(object);
    }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter<TTF_CloseFont>>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter<Mix_FreeChunk>>;
using MusicPtr = std::unique_ptr<Mix_Music, SdlDeleter<Mix_FreeMusic>>;

}  // namespace Engine::Desktop
