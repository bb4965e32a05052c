#pragma once
#include <array>

#include "platform/Vector.h"
#include "platform/desktop/LabelTextures.h"
#include "platform/desktop/SpriteAtlas.h"
#include "platform/render/Color.h"

namespace Engine::Desktop {

// Draws the canvases' images and labels, bottom first in the canvases'
// sorting order (the engine's canvas walk), with their canvas groups' alpha:
// images as their sprite's picture (or a plain coloured rectangle without a
// sprite) over their rectangle, turned and scaled with it; labels centred in
// their rectangle. World positions under a root canvas are screen pixels
// from the bottom, which this turns into the window's logical units.
class CanvasPainter {
public:
    CanvasPainter(SDL_Renderer* renderer, SpriteAtlas& atlas, LabelTextures& labels)
        : renderer_(renderer), atlas_(atlas), labels_(labels) {}

    void Draw();

private:
    // A quad by its lower-left, upper-left, upper-right and lower-right
    // corners in screen pixels, with a texture's part (or none) and a colour.
    void DrawQuad(const std::array<Vec2, 4>& corners, Color color, SDL_Texture* texture, SDL_FRect uv);

    SDL_Renderer* renderer_;
    SpriteAtlas& atlas_;
    LabelTextures& labels_;
};

}  // namespace Engine::Desktop
