#include "platform/desktop/SpriteAtlas.h"

#include <string>

#include "platform/Debug.h"

namespace Engine::Desktop {

std::optional<AtlasSprite> SpriteAtlas::Get(std::string_view name) {
    if (auto found = sprites_.find(name); found != sprites_.end()) return found->second;
    // A picture that failed is remembered too, so it is not tried every frame.
    return sprites_.emplace(std::string(name), Add(name)).first->second;
}

std::optional<AtlasSprite> SpriteAtlas::Add(std::string_view name) {
    const SurfacePtr picture = art_.Draw(name);
    if (!picture) return std::nullopt;
    if (pages_.empty() || used_ == kCellsPerRow * kCellsPerRow) {
        TexturePtr page(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
        if (!page) {
            Debug::LogError("Sprite \"" + std::string(name) + "\" not drawn: " + SDL_GetError());
            return std::nullopt;
        }
        SDL_SetTextureBlendMode(page.get(), SDL_BLENDMODE_BLEND);
        // The page starts clear: its unused cells and borders are transparent.
        const std::vector<Uint32> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
        SDL_UpdateTexture(page.get(), nullptr, clear.data(), kPageSize * 4);
        pages_.push_back(std::move(page));
        used_ = 0;
    }
    const int cell = used_++;
    const SDL_Rect source{cell % kCellsPerRow * kCell + 2, cell / kCellsPerRow * kCell + 2, picture->w, picture->h};
    SDL_UpdateTexture(pages_.back().get(), &source, picture->pixels, picture->pitch);
    return AtlasSprite{pages_.back().get(), source};
}

}  // namespace Engine::Desktop
