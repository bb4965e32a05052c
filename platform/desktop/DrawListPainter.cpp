/*
 * Turns draw items into textured quads and triangles that queue in one batch, which is flushed
 * before the render target, the clip or a mask's blend changes. DrawTextures comes first in a
 * frame, since masks and render textures are later looked up among the targets it prepares. An
 * item passes through DrawOne, which settles its mask, and Paint, which parts labels from
 * pictures; their corners then go through Logical, which turns them and flips bottom-up
 * coordinates to top-down ones. That flip reads size_, which DrawItems sets and DrawTextures puts
 * back to the screen, as DrawOver and Footprint rely on it.
 */
#include "platform/desktop/DrawListPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "platform/Debug.h"

namespace Engine::Desktop {

namespace {

// Clamped first, since converting a float outside 0..255 to Uint8 is undefined; the added half
// rounds to nearest, so 0.5 gives 128. An alpha under about 0.002 becomes 0, which DrawPicture
// takes as too faint to draw.
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); }

// Render textures and the scratch picture hold colours already multiplied by their alpha.
SDL_BlendMode Premultiplied() {
    // The result is source + destination * (1 - source alpha). Half-transparent red is held as
    // (0.5, 0, 0, 0.5) and over white gives (1, 0.5, 0.5); ordinary blending would multiply by the
    // alpha a second time and darken it.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
// What is drawn over is multiplied by the alpha drawn: a mask.
SDL_BlendMode ByAlpha() {
    // The mask's own colours count for nothing. Colour and alpha below are scaled alike, so a
    // premultiplied picture stays premultiplied: alpha 0.8 under a mask of 0.5 becomes 0.4.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The largest part of `area` in the shape of `picture`, centred in it.
Rect InPictureShape(const Rect& area, const SDL_Rect& picture) {
    // A picture without size has no shape to divide by, so the area stays as it is. Otherwise the
    // tighter side decides: a 50 x 100 picture in a 200 x 100 area gets width min(200, 50) = 50
    // and height 100, set 75 in from the left.
    if (picture.w <= 0 || picture.h <= 0 || area.height == 0) return area;
    const float shape = static_cast<float>(picture.w) / static_cast<float>(picture.h);
    const float width = std::min(area.width, area.height * shape), height = width / shape;
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

// Rectangles that do not meet give a size of zero, never a negative one.
Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin()), x1 = std::min(a.XMax(), b.XMax());
    const float y0 = std::max(a.YMin(), b.YMin()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(x1 - x0, 0.f), std::max(y1 - y0, 0.f)};
}

// What is left of `piece` without `hole`: up to four rectangles, into `out`.
void Subtract(const Rect& piece, const Rect& hole, std::vector<Rect>& out) {
    const Rect overlap = Intersection(piece, hole);
    if (overlap.width <= 0 || overlap.height <= 0) return out.push_back(piece);
    const auto keep = [&](Rect r) {
        if (r.width > 0 && r.height > 0) out.push_back(r);
    };
    // The left and right strips take the full height, those below and above only the overlap's
    // width, so no two pieces overlap and a translucent picture is not blended twice. A hole
    // {0.25, 0.25, 0.5, 0.5} in the unit square leaves two strips of 0.25 x 1 and two of 0.5 x
    // 0.25.
    keep({piece.x, piece.y, overlap.x - piece.x, piece.height});
    keep({overlap.XMax(), piece.y, piece.XMax() - overlap.XMax(), piece.height});
    keep({overlap.x, piece.y, overlap.width, overlap.y - piece.y});
    keep({overlap.x, overlap.YMax(), overlap.width, piece.YMax() - overlap.YMax()});
}

// The points a fill around the centre passes, clockwise from the top, as
// fractions of the rectangle: on its edges, its corners included, up to `amount` of a turn.
int RadialEdge(float amount, std::array<Vec2, 7>& points) {
    // At most six points come out: the start, four corners and the end.
    int count = 0;
    const auto at = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const float x = std::sin(angle), y = std::cos(angle);
        // Stretches the direction until its longer component is 0.5, which puts the point on the
        // edge. An eighth of a turn has sine and cosine 0.707, so the reach is 0.707 and the point
        // is (1, 1), the top right corner.
        const float reach = 0.5f / std::max(std::abs(x), std::abs(y));
        points[static_cast<std::size_t>(count++)] = {0.5f + x * reach, 0.5f + y * reach};
    };
    at(0);
    // The comparison is strict, so a fill ending exactly on a corner adds that point once, as its
    // end. An amount of 0.5 gives points at 0, 0.125, 0.375 and 0.5.
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < amount) at(corner);
    at(amount);
    return count;
}

}  // namespace

// Get is called for its effect on the atlas alone. Items with a texture are passed over because
// PictureOf prefers the texture and never asks for their sprite.
void DrawListPainter::MakePictures(const DrawList& frame) {
    const auto make = [this](const std::vector<DrawItem>& items) {
        for (const DrawItem& item : items)
            if (!item.sprite.empty() && item.texture.empty()) atlas_.Get(item.sprite);
    };
    for (const TextureDraw& draw : frame.Textures()) make(draw.items);
    make(frame.Items());
}

void DrawListPainter::DrawTextures(const DrawList& frame) {
    MakePictures(frame);
    targets_.Prepare(frame.Textures());
    // Kept because the caller may itself be drawing into a texture rather than the window.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    for (const TextureDraw& draw : frame.Textures()) {
        SDL_Texture* texture = targets_.Find(draw.texture);
        if (!texture) continue;
        SDL_SetRenderTarget(renderer_, texture);
        // DrawItems flushes before it returns, so these items land in this texture and not in the
        // next target.
        DrawItems(draw.items, {draw.width, draw.height});
    }
    SDL_SetRenderTarget(renderer_, previous);
    size_ = kScreen;
}

void DrawListPainter::Draw(const DrawList& frame) { DrawItems(frame.Items(), kScreen); }

void DrawListPainter::DrawOver(const DrawList& frame, const std::vector<SDL_Rect>& areas, SDL_Color background) {
    // Worked out once for all areas and kept in step with frame.Items(), so that index i means the
    // same item in both.
    footprints_.clear();
    for (const DrawItem& item : frame.Items()) footprints_.push_back(Footprint(item));
    float scale = 1;
    SDL_RenderGetScale(renderer_, &scale, nullptr);
    // One output pixel in logical units: at a scale of 0.5 it is 2 units. The lower bound keeps
    // the division finite.
    const float pixel = 1 / std::max(scale, 0.01f);
    for (const SDL_Rect& area : areas) {
        SDL_RenderSetClipRect(renderer_, &area);
        // Fill goes straight to the renderer, past the batch; the flush ending the previous area
        // has left nothing queued that could come out on top of it.
        Fill(area, background);
        // SDL rounds the clip out to whole pixels: what covers a pixel the
        // clip takes in past the part is drawn too.
        const SDL_FRect part{static_cast<float>(area.x) - pixel, static_cast<float>(area.y) - pixel,
                             static_cast<float>(area.w) + 2 * pixel, static_cast<float>(area.h) + 2 * pixel};
        // List order is kept, so items stack as in a full draw. One that reaches into two areas is
        // drawn for both, cut by the clip each time; an empty footprint meets no area.
        for (std::size_t i = 0; i < footprints_.size(); ++i)
            if (SDL_HasIntersectionF(&footprints_[i], &part)) DrawOne(frame.Items()[i]);
        // Has to come before the clip moves on, or these items would be cut to the next area.
        batch_.Flush();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListPainter::Fill(const SDL_Rect& area, SDL_Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    // The colour is opaque: written over, not blended, which costs the software rasteriser less.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawListPainter::DrawItems(const std::vector<DrawItem>& items, SDL_Point size) {
    // Set before any item is queued, since corners are flipped against this height as they are
    // added and not at the flush.
    size_ = size;
    for (const DrawItem& item : items) DrawOne(item);
    batch_.Flush();
}

void DrawListPainter::DrawOne(const DrawItem& item) {
    if (item.mask.empty()) Paint(item);
    else if (SDL_Texture* mask = targets_.Find(item.mask)) DrawMasked(item, mask);
}

// A label is bounded by its text, which can be larger than its rectangle. A picture is bounded by
// its whole rectangle, whatever its fill, holes or aspect leave out, so the bounds may be too
// large but not too small. A label without text gives an empty rectangle.
SDL_FRect DrawListPainter::Footprint(const DrawItem& item) {
    Rect drawn = item.unturnedRect;
    if (item.kind == DrawItem::Kind::Label) {
        const auto text = TextOf(item);
        if (!text) return {};
        drawn = TextPlace(item, *text);
    }
    const auto corners = Turned(item, drawn);
    const Rect bounds = Rect::Bounding(corners);
    return {bounds.x, bounds.y, bounds.width, bounds.height};
}

void DrawListPainter::Paint(const DrawItem& item) {
    if (item.kind == DrawItem::Kind::Label) DrawLabel(item);
    else DrawPicture(item);
}

// Put together in the scratch picture: the item, then multiplied by the
// mask's alpha, then laid over what is drawn.
void DrawListPainter::DrawMasked(const DrawItem& item, SDL_Texture* mask) {
    // What is queued may show the mask's texture, in the blend it was queued with.
    batch_.Flush();
    SDL_Texture* scratch = targets_.Scratch();
    // Without a scratch picture or this blend the item is drawn unmasked, and the exchange lets
    // only the first failure be logged.
    if (!scratch || SDL_SetTextureBlendMode(mask, ByAlpha()) != 0) {
        if (!std::exchange(maskFailed_, true)) Debug::LogError(std::string("Masks are not drawn: ") + SDL_GetError());
        return Paint(item);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, scratch);
    // Transparent black: where the item draws nothing, alpha stays 0 and the final copy leaves the
    // target as it was.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    Paint(item);
    // The item must be in the scratch picture before the mask is copied, or the mask would
    // multiply an empty picture and the item would arrive uncut.
    batch_.Flush();
    SDL_RenderCopy(renderer_, mask, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(scratch, Premultiplied());
    const SDL_Rect screen{0, 0, DesktopWindow::kLogicalWidth, DesktopWindow::kLogicalHeight};
    SDL_RenderCopy(renderer_, scratch, nullptr, &screen);
}

std::optional<DrawListPainter::Picture> DrawListPainter::PictureOf(const DrawItem& item) {
    if (!item.texture.empty()) {
        SDL_Texture* texture = targets_.Find(item.texture);
        int width = 0, height = 0;
        // With no result the item is left out, rather than drawn as a plain rectangle.
        if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return std::nullopt;
        // A renderer that refuses the custom blend gets the ordinary one instead.
        if (SDL_SetTextureBlendMode(texture, Premultiplied()) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return Picture{texture, {0, 0, width, height}, {0, 0, 1, 1}, true};
    }
    // Plain colour counts as a picture of 1 x 1, so an item that preserves its aspect becomes a
    // square.
    if (item.sprite.empty()) return Picture{nullptr, {0, 0, 1, 1}, {0, 0, 1, 1}};
    const auto sprite = atlas_.Get(item.sprite);
    if (!sprite) return std::nullopt;
    const SDL_Rect& whole = sprite->source;
    const SDL_Rect& shown = sprite->shown;
    // Texels count from the top and fractions from the bottom, hence the 1 - in `up`. With whole
    // {100, 50, 40, 20} and shown {110, 55, 20, 10}, left is 0.25, right 0.75, bottom 0.25 and top
    // 0.75.
    const auto across = [&](int x) { return static_cast<float>(x - whole.x) / static_cast<float>(whole.w); };
    const auto up = [&](int y) { return 1 - static_cast<float>(y - whole.y) / static_cast<float>(whole.h); };
    const float left = across(shown.x), right = across(shown.x + shown.w);
    const float bottom = up(shown.y + shown.h), top = up(shown.y);
    return Picture{sprite->texture, whole, {left, bottom, right - left, top - bottom}};
}

void DrawListPainter::DrawPicture(const DrawItem& item) {
    const float fill = std::clamp(item.fillAmount, 0.f, 1.f);
    // These tests come before PictureOf, so a picture that cannot show is not fetched from the
    // atlas for it.
    if (fill <= 0 || Channel(item.color.a) == 0 || !OnTarget(item.screenRect)) return;
    const auto picture = PictureOf(item);
    if (!picture) return;
    Rect area = item.unturnedRect;
    // The shape is that of the whole picture, not of its shown part.
    if (item.preserveAspect) area = InPictureShape(area, picture->whole);
    if (item.fill == DrawItem::Fill::Radial) return DrawRadial(item, *picture, area);
    // Fill and shown part are both fractions of the picture, so one intersection cuts both: shown
    // from 0.25 to 0.75 with a fill of 0.5 leaves 0.25 to 0.5.
    pieces_.assign(1, Intersection(picture->shown, {0, 0, fill, 1}));
    // Each hole is cut from what the earlier ones left. Swapping the two member vectors reuses
    // their storage from item to item.
    for (const Rect& hole : item.holes) {
        cut_.clear();
        for (const Rect& piece : pieces_) Subtract(piece, hole, cut_);
        std::swap(pieces_, cut_);
    }
    // A fill that ends before the shown part begins leaves a piece of no width.
    for (const Rect& piece : pieces_)
        if (piece.width > 0 && piece.height > 0) DrawPart(item, *picture, area, piece);
}

SDL_Color DrawListPainter::ColorOf(const DrawItem& item, const Picture& picture) const {
    // A picture whose colours hold their alpha fades in its colours too.
    const float fade = picture.premultiplied ? item.color.a : 1;
    // White at alpha 0.5 gives (128, 128, 128, 128) for a render texture and (255, 255, 255, 128)
    // for a sprite.
    return {Channel(item.color.r * fade), Channel(item.color.g * fade), Channel(item.color.b * fade), Channel(item.color.a)};
}

void DrawListPainter::DrawPart(const DrawItem& item, const Picture& picture, const Rect& area, const Rect& piece) {
    const Rect where{area.x + piece.x * area.width, area.y + piece.y * area.height, piece.width * area.width,
                     piece.height * area.height};
    const auto w = static_cast<float>(picture.whole.w), h = static_cast<float>(picture.whole.h);
    // The same fractions choose the texels and the place on screen, so cutting never rescales the
    // picture. The source's top lies at 1 - YMax: a piece reaching up to 0.75 of a picture 20
    // texels high starts 5 texels down.
    const SDL_FRect source{picture.whole.x + piece.x * w, picture.whole.y + (1 - piece.YMax()) * h, piece.width * w,
                           piece.height * h};
    batch_.Add(picture.texture, source, Turned(item, where), ColorOf(item, picture));
}

// A fan of triangles from the centre to the edge points the fill passes.
void DrawListPainter::DrawRadial(const DrawItem& item, const Picture& picture, const Rect& area) {
    std::array<Vec2, 7> edge{};
    const int count = RadialEdge(std::clamp(item.fillAmount, 0.f, 1.f), edge);
    const auto w = static_cast<float>(picture.whole.w), h = static_cast<float>(picture.whole.h);
    const auto texel = [&](Vec2 f) { return SDL_FPoint{picture.whole.x + f.x * w, picture.whole.y + (1 - f.y) * h}; };
    const auto corner = [&](Vec2 f) { return Logical(item, {area.x + f.x * area.width, area.y + f.y * area.height}); };
    const Vec2 centre{0.5f, 0.5f};
    const SDL_Color color = ColorOf(item, picture);
    // Neighbouring triangles share an edge point, so the fan has no gaps. A quarter turn has
    // points at 0, 0.125 and 0.25, hence two triangles that fill the upper right quarter.
    for (int i = 0; i + 1 < count; ++i) {
        const Vec2 from = edge[static_cast<std::size_t>(i)], to = edge[static_cast<std::size_t>(i + 1)];
        batch_.AddTriangle(picture.texture, {texel(centre), texel(from), texel(to)},
                           {corner(centre), corner(from), corner(to)}, color);
    }
}

std::optional<LabelTexture> DrawListPainter::TextOf(const DrawItem& item) {
    if (item.worldRect.height <= 0) return std::nullopt;
    // Screen pixels per UI unit where the label is.
    const float scale = item.screenRect.height / item.worldRect.height;
    // A rectangle 50 units high that covers 100 pixels has a scale of 2, so font size 20 is drawn
    // at 40 pixels.
    const LabelTexture text = labels_.Get(item.text, static_cast<int>(std::lround(item.fontSize * scale)));
    if (!text.texture) return std::nullopt;
    return text;
}

Rect DrawListPainter::TextPlace(const DrawItem& item, const LabelTexture& text) {
    const Rect& area = item.unturnedRect;
    const auto width = static_cast<float>(text.width), height = static_cast<float>(text.height);
    // Text keeps its own size and is never stretched. When it is too wide the offset turns
    // negative and it overhangs evenly: 140 pixels in an area of 100 start 20 to its left.
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

void DrawListPainter::DrawLabel(const DrawItem& item) {
    const auto text = TextOf(item);
    if (!text) return;
    const Rect where = TextPlace(item, *text);
    // The tint is white, so the texture's own colours show and only the alpha varies.
    batch_.Add(text->texture, {0, 0, where.width, where.height}, Turned(item, where), {255, 255, 255, Channel(text->alpha)});
}

SDL_FPoint DrawListPainter::Logical(const DrawItem& item, Vec2 screen) const {
    const float degrees = item.rotation;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // Exact values when not turned, so that sine and cosine add no rounding to upright items.
    const float cos = degrees == 0 ? 1 : std::cos(radians), sin = degrees == 0 ? 0 : std::sin(radians);
    const float dx = screen.x - item.pivot.x, dy = screen.y - item.pivot.y;
    // Turned while y still points up, then flipped. About pivot (100, 100), a turn of 90 degrees
    // takes (110, 100) to (100, 110), which is y = 490 on a target 600 high.
    return {item.pivot.x + dx * cos - dy * sin, static_cast<float>(size_.y) - (item.pivot.y + dx * sin + dy * cos)};
}

// The corners of `rect` (screen pixels, unturned) turned anticlockwise by
// the item's rotation about its pivot.
SpriteBatch::Corners DrawListPainter::Turned(const DrawItem& item, const Rect& rect) const {
    // Top left, top right, bottom right, bottom left; YMax is the top, as screen pixels count
    // upwards.
    return {Logical(item, {rect.XMin(), rect.YMax()}), Logical(item, {rect.XMax(), rect.YMax()}),
            Logical(item, {rect.XMax(), rect.YMin()}), Logical(item, {rect.XMin(), rect.YMin()})};
}

// Merely touching an edge does not count. Measured against size_, so it holds for render textures
// as well.
bool DrawListPainter::OnTarget(const Rect& screen) const {
    return screen.XMax() > 0 && screen.x < static_cast<float>(size_.x) && screen.YMax() > 0 &&
           screen.y < static_cast<float>(size_.y);
}

}  // namespace Engine::Desktop
