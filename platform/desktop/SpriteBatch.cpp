/*
 * Gathers quads and triangles into one vertex list and one index list and draws them with a single
 * SDL_RenderGeometry call. Add and AddTriangle both go through Use first, which flushes the queue
 * when the texture changes and stores the texture's size for turning texels into texture
 * coordinates. What is queued stays undrawn until the next texture change or Flush, so a caller
 * has to flush before presenting.
 */
#include "platform/desktop/SpriteBatch.h"

#include <string>
#include <utility>

#include "platform/Debug.h"

namespace Engine::Desktop {

void SpriteBatch::Use(SDL_Texture* texture) {
    // With an empty queue even the same pointer is taken up again, so the size is read anew after
    // a flush.
    if (texture == texture_ && !vertices_.empty()) return;
    Flush();
    texture_ = texture;
    int width = 1, height = 1;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
}

void SpriteBatch::AddTriangle(SDL_Texture* texture, const std::array<SDL_FPoint, 3>& texels,
                              const std::array<SDL_FPoint, 3>& corners, SDL_Color color) {
    Use(texture);
    const int first = static_cast<int>(vertices_.size());
    for (int corner = 0; corner < 3; ++corner) {
        // Texture coordinates run from 0 to 1: texel 64 of a 256 wide texture becomes 0.25.
        const SDL_FPoint texel{texels[corner].x / width_, texels[corner].y / height_};
        vertices_.push_back({corners[corner], color, texel});
        indices_.push_back(first + corner);
    }
}

void SpriteBatch::Add(SDL_Texture* texture, const SDL_FRect& source, const Corners& corners, SDL_Color color) {
    Use(texture);
    const float left = source.x / width_, right = (source.x + source.w) / width_;
    const float top = source.y / height_, bottom = (source.y + source.h) / height_;
    const std::array<SDL_FPoint, 4> texels{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    const int first = static_cast<int>(vertices_.size());
    for (int corner = 0; corner < 4; ++corner) vertices_.push_back({corners[corner], color, texels[corner]});
    // Two triangles share the diagonal from top left to bottom right. Indices count from the start
    // of the batch, so a second quad, with `first` 4, adds 4, 5, 6, 4, 6, 7.
    for (int index : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + index);
}

void SpriteBatch::Flush() {
    if (vertices_.empty()) return;
    const int drawn = SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                                         indices_.data(), static_cast<int>(indices_.size()));
    // The exchange runs only after a failed draw, so the first failure is logged and later ones
    // are silent. The queue is cleared either way.
    if (drawn != 0 && !std::exchange(failed_, true)) Debug::LogError(std::string("Pictures not drawn: ") + SDL_GetError());
    vertices_.clear();
    indices_.clear();
}

}  // namespace Engine::Desktop
