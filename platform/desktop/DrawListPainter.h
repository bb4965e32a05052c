#pragma once
#include <optional>
#include <vector>

#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/LabelTextures.h"
#include "platform/desktop/RenderTargets.h"
#include "platform/desktop/SpriteAtlas.h"
#include "platform/desktop/SpriteBatch.h"
#include "platform/render/DrawList.h"

namespace Engine::Desktop {

// Draws a frame's draw list as it comes, bottom first: sprites and images as
// their sprite's picture (or the render texture their material shows, or a
// plain coloured rectangle without either) over their screen rectangle (or,
// for an image that preserves its aspect, over the largest part of it in the
// picture's shape, centred), cut to their fill amount from the left or
// around their centre, their holes left out; labels centred in theirs; each
// turned about its pivot. An item with a mask is drawn through the mask's
// alpha, the mask laid over the whole screen; through a mask the frame does
// not draw, nothing shows. Screen rectangles count pixels
// from the bottom of the game's screen, which this turns into the window's
// logical units. Pictures wholly off the screen or too faint to show are
// skipped, and of the rest only the part that can show is drawn; everything
// goes to the renderer through one batch.
//
// The frame's render textures are drawn first, each from its own items, in
// the texture's pixels.
//
// A frame may also be drawn over parts of the screen alone: of its items
// only those that cover some of a part, cut to it.
class DrawListPainter {
public:
    DrawListPainter(SDL_Renderer* renderer, SpriteAtlas& atlas, LabelTextures& labels)
        : renderer_(renderer), atlas_(atlas), labels_(labels), targets_(renderer), batch_(renderer) {}

    // Into each of the frame's render textures, what it shows. The first of
    // a frame's draws: it also puts the pictures of the frame's sprites the
    // atlas does not hold yet into it, since a picture added while drawing is
    // queued makes the renderer finish that drawing first.
    void DrawTextures(const DrawList& frame);
    // The frame's items into the renderer's target.
    void Draw(const DrawList& frame);
    // The frame's items over `areas` (logical units) of the renderer's
    // target, each cleared to `background` first; nothing drawn outside them.
    void DrawOver(const DrawList& frame, const std::vector<SDL_Rect>& areas, SDL_Color background);
    // `area` (logical units) of the renderer's target in an opaque colour.
    void Fill(const SDL_Rect& area, SDL_Color color);
    // The bounds of what drawing `item` on the screen may cover, in logical units from the top left.
    SDL_FRect Footprint(const DrawItem& item);

private:
    // What a picture is drawn from: a texture (null for plain colour), the
    // picture's texels in it and the part of it that can show, as fractions
    // of the picture from its lower left corner.
    struct Picture {
        SDL_Texture* texture;
        SDL_Rect whole;
        Rect shown;
        bool premultiplied = false;  // its colours hold their alpha (a render texture)
    };

    void MakePictures(const DrawList& frame);
    void DrawItems(const std::vector<DrawItem>& items, SDL_Point size);
    // A frame's item as it is drawn, through its mask if it has one.
    void DrawOne(const DrawItem& item);
    void Paint(const DrawItem& item);
    void DrawMasked(const DrawItem& item, SDL_Texture* mask);
    void DrawPicture(const DrawItem& item);
    // The part `piece` (fractions of the picture) of `picture` drawn over the same part of `area`.
    void DrawPart(const DrawItem& item, const Picture& picture, const Rect& area, const Rect& piece);
    void DrawRadial(const DrawItem& item, const Picture& picture, const Rect& area);
    void DrawLabel(const DrawItem& item);
    // A label's picture, none for no text; and where it is drawn (screen pixels, unturned).
    std::optional<LabelTexture> TextOf(const DrawItem& item);
    static Rect TextPlace(const DrawItem& item, const LabelTexture& text);
    std::optional<Picture> PictureOf(const DrawItem& item);
    SDL_Color ColorOf(const DrawItem& item, const Picture& picture) const;
    // A screen point turned as the item is, in the target's logical units (from the top).
    SDL_FPoint Logical(const DrawItem& item, Vec2 screen) const;
    SpriteBatch::Corners Turned(const DrawItem& item, const Rect& rect) const;
    bool OnTarget(const Rect& screen) const;

    static constexpr SDL_Point kScreen{DesktopWindow::kLogicalWidth, DesktopWindow::kLogicalHeight};

    SDL_Renderer* renderer_;
    SpriteAtlas& atlas_;
    LabelTextures& labels_;
    RenderTargets targets_;
    SpriteBatch batch_;
    // Of what is drawn into, in logical units: the screen but while the textures are drawn.
    SDL_Point size_ = kScreen;
    std::vector<Rect> pieces_, cut_;
    std::vector<SDL_FRect> footprints_;  // of the items drawn over areas
    bool maskFailed_ = false;  // masks that cannot blend are logged once
};

}  // namespace Engine::Desktop
