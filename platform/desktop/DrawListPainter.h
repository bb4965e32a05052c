#pragma once
#include "platform/desktop/LabelTextures.h"
#include "platform/desktop/SpriteAtlas.h"
#include "platform/render/DrawList.h"

namespace Engine::Desktop {

// Draws a frame's draw list as it comes, bottom first: sprites and images as
// their sprite's picture (or a plain coloured rectangle without a sprite)
// over their screen rectangle, cut to their fill amount from the left; labels
// centred in theirs. Screen rectangles count pixels from the bottom of the
// game's screen, which this turns into the window's logical units.
class DrawListPainter {
public:
    DrawListPainter(SDL_Renderer* renderer, SpriteAtlas& atlas, LabelTextures& labels)
        : renderer_(renderer), atlas_(atlas), labels_(labels) {}

    void Draw(const DrawList& frame);

private:
    void DrawPicture(const DrawItem& item);
    void DrawLabel(const DrawItem& item);

    SDL_Renderer* renderer_;
    SpriteAtlas& atlas_;
    LabelTextures& labels_;
};

}  // namespace Engine::Desktop
