#include "platform/desktop/SpriteAtlas.h"

#include <algorithm>
#include <string>

#include "platform/Debug.h"

namespace Engine::Desktop {

namespace {

// The bounds of a picture's texels that are not wholly clear, one texel
// wider all round (within the picture), in the picture's own pixels. Each
// row is read from its ends inwards only as far as the bounds found so far,
// as most of a shape's picture lies inside them.
SDL_Rect ShownPart(const SDL_Surface& picture) {
    const auto clear = [&](int x, int y) {
        // RGBA32 keeps alpha in the fourth byte.
        return static_cast<const Uint8*>(picture.pixels)[y * picture.pitch + x * 4 + 3] == 0;
    };
    const auto rowClear = [&](int y) {
        for (int x = 0; x < picture.w; ++x)
            if (!clear(x, y)) return false;
        return true;
    };
    int top = 0;
    while (top < picture.h && rowClear(top)) ++top;
    if (top == picture.h) return {0, 0, 0, 0};
    int bottom = picture.h - 1;
    while (rowClear(bottom)) --bottom;
    int left = picture.w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        int x = 0;
        while (x < left && clear(x, y)) ++x;
        left = std::min(left, x);
        x = picture.w - 1;
        while (x > right && clear(x, y)) --x;
        right = std::max(right, x);
    }
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, picture.w - 1);
    bottom = std::min(bottom + 1, picture.h - 1);
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

void SpriteAtlas::UseLooks(PlaceholderLooks looks) {
    art_.UseLooks(std::move(looks));
    looks_.clear();
    ahead_ = 0;
}

std::optional<AtlasSprite> SpriteAtlas::Get(std::string_view name) {
    if (auto found = sprites_.find(name); found != sprites_.end()) return found->second;
    const auto look = art_.LookOf(name);
    // A picture that failed is remembered too, so it is not tried every frame.
    return sprites_.emplace(std::string(name), look ? Look(*look, name) : Add(art_.Draw(name), name)).first->second;
}

std::optional<AtlasSprite> SpriteAtlas::Look(std::size_t index, std::string_view name) {
    auto found = looks_.find(index);
    if (found == looks_.end()) found = looks_.emplace(index, Add(art_.DrawLook(index), name)).first;
    return found->second;
}

bool SpriteAtlas::PlaceAhead() {
    while (ahead_ < art_.Looks() && looks_.contains(ahead_)) ++ahead_;
    if (ahead_ == art_.Looks() || !art_.IsPainted(ahead_)) return false;
    Look(ahead_, "look " + std::to_string(ahead_));
    return true;
}

std::optional<AtlasSprite> SpriteAtlas::Add(const SurfacePtr& picture, std::string_view name) {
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
    SDL_Rect shown = ShownPart(*picture);
    shown.x += source.x;
    shown.y += source.y;
    return AtlasSprite{pages_.back().get(), source, shown};
}

}  // namespace Engine::Desktop
