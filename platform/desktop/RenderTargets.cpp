/*
 * Keeps one render texture per name from frame to frame, plus a scratch texture made on first
 * request. Prepare runs before the frame's drawing: it drops, makes and clears textures, and Find
 * then only looks them up.
 */
#include "platform/desktop/RenderTargets.h"

#include <algorithm>
#include <utility>

#include "platform/Debug.h"
#include "platform/desktop/DesktopWindow.h"

namespace Engine::Desktop {

namespace {

bool SizeIs(SDL_Texture* texture, int width, int height) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return w == width && h == height;
}

}  // namespace

TexturePtr RenderTargets::Make(int width, int height, std::string_view name) {
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    // The flag is set by the first failure and shared by all textures, so a failure repeated every
    // frame fills no log.
    if (!texture && !std::exchange(failed_, true))
        Debug::LogError("Render texture \"" + std::string(name) + "\" not made: " + SDL_GetError());
    return texture;
}

void RenderTargets::Prepare(const std::vector<TextureDraw>& textures) {
    std::erase_if(textures_, [&](const auto& kept) {
        return std::none_of(textures.begin(), textures.end(),
                            [&](const TextureDraw& d) { return d.texture == kept.first; });
    });
    // Clearing a texture means making it the render target, so the caller's target is remembered
    // and put back at the end.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    for (const TextureDraw& draw : textures) {
        if (draw.width <= 0 || draw.height <= 0) continue;
        TexturePtr& texture = textures_[draw.texture];
        if (!texture || !SizeIs(texture.get(), draw.width, draw.height))
            texture = Make(draw.width, draw.height, draw.texture);
        // A failed texture stays in the map as null: Find returns null for it, and the next
        // Prepare tries again.
        if (!texture) continue;
        SDL_SetRenderTarget(renderer_, texture.get());
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderTarget(renderer_, previous);
}

SDL_Texture* RenderTargets::Find(std::string_view name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second.get();
}

SDL_Texture* RenderTargets::Scratch() {
    if (!scratch_) scratch_ = Make(DesktopWindow::kLogicalWidth, DesktopWindow::kLogicalHeight, "scratch");
    return scratch_.get();
}

}  // namespace Engine::Desktop
