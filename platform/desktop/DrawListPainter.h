#pragma once
#include "platform/desktop/LabelTextures.h"
#include "platform/desktop/SpriteAtlas.h"
#include "platform/desktop/SpriteBatch.h"
#include "platform/render/DrawList.h"

namespace Engine::Desktop {

// Draws a frame's draw list as it comes, bottom first: sprites and images as
// their sprite's picture (or a plain coloured rectangle without a sprite)
// over their screen rectangle (or, for an image that preserves its aspect,
// over the largest part of it in the picture's shape, centred), cut to their
// fill amount from the left; labels
// centred in theirs; each turned about its pivot. Screen rectangles count
// pixels from the bottom of the game's screen, which this turns into the
// window's logical units. Pictures wholly off the screen or too faint to
// show are skipped, and of the rest only the part that can show is drawn;
// everything goes to the renderer through one batch.
class DrawListPainter {
public:
    DrawListPainter(SDL_Renderer* renderer, SpriteAtlas& atlas, LabelTextures& labels)
        : atlas_(atlas), labels_(labels), batch_(renderer) {}

    void Draw(const DrawList& frame);

private:
    void DrawPicture(const DrawItem& item);
    void DrawLabel(const DrawItem& item);

    SpriteAtlas& atlas_;
    LabelTextures& labels_;
    SpriteBatch batch_;
};

}  // namespace Engine::Desktop
