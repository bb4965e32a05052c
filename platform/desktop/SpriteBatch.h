#pragma once
#include <array>
#include <vector>

#include "platform/desktop/SdlPtr.h"

namespace Engine::Desktop {

// Quads on their way to the renderer, drawn in as few calls as the drawing
// order allows: quads in a row that share a texture (the sprites of one atlas
// page, or plain colour quads with none) go in one call. The buffers are kept
// from frame to frame, so a frame of the usual size allocates nothing.
class SpriteBatch {
public:
    // A quad's corners in the window's logical units, in the order top left,
    // top right, bottom right, bottom left of the picture.
    using Corners = std::array<SDL_FPoint, 4>;

    explicit SpriteBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Queues the `source` rectangle (texels) of `texture` over `corners`,
    // tinted by `color`; without a texture, a quad of plain colour.
    void Add(SDL_Texture* texture, const SDL_FRect& source, const Corners& corners, SDL_Color color);
    // Queues a triangle of `texture` (its corners' texels in `texels`) over `corners`.
    void AddTriangle(SDL_Texture* texture, const std::array<SDL_FPoint, 3>& texels,
                     const std::array<SDL_FPoint, 3>& corners, SDL_Color color);
    // Draws what is queued.
    void Flush();

private:
    // Flushes what is queued when the texture changes.
    void Use(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    float width_ = 1, height_ = 1;  // the texture's size in texels
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool failed_ = false;  // a failing renderer is logged once, not every frame
};

}  // namespace Engine::Desktop
