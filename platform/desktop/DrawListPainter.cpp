#include "platform/desktop/DrawListPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/desktop/DesktopWindow.h"

namespace Engine::Desktop {

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); }

bool OnScreen(const Rect& screen) {
    return screen.XMax() > 0 && screen.x < DesktopWindow::kLogicalWidth && screen.YMax() > 0 &&
           screen.y < DesktopWindow::kLogicalHeight;
}

// The corners of `rect` (screen pixels, unturned) turned anticlockwise by
// `degrees` about `pivot`, in the window's logical units (from the top).
SpriteBatch::Corners Turned(const Rect& rect, float degrees, Vec2 pivot) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = degrees == 0 ? 1 : std::cos(radians), sin = degrees == 0 ? 0 : std::sin(radians);
    const auto logical = [&](float x, float y) {
        const float dx = x - pivot.x, dy = y - pivot.y;
        return SDL_FPoint{pivot.x + dx * cos - dy * sin, DesktopWindow::kLogicalHeight - (pivot.y + dx * sin + dy * cos)};
    };
    return {logical(rect.XMin(), rect.YMax()), logical(rect.XMax(), rect.YMax()), logical(rect.XMax(), rect.YMin()),
            logical(rect.XMin(), rect.YMin())};
}

// The largest part of `area` in the shape of `picture`, centred in it.
Rect InPictureShape(const Rect& area, const SDL_Rect& picture) {
    if (picture.w <= 0 || picture.h <= 0 || area.height == 0) return area;
    const float shape = static_cast<float>(picture.w) / static_cast<float>(picture.h);
    const float width = std::min(area.width, area.height * shape), height = width / shape;
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

}  // namespace

void DrawListPainter::Draw(const DrawList& frame) {
    for (const DrawItem& item : frame.Items()) {
        if (item.kind == DrawItem::Kind::Label) DrawLabel(item);
        else DrawPicture(item);
    }
    batch_.Flush();
}

void DrawListPainter::DrawPicture(const DrawItem& item) {
    const float fill = std::clamp(item.fillAmount, 0.f, 1.f);
    if (fill <= 0 || Channel(item.color.a) == 0 || !OnScreen(item.screenRect)) return;
    const SDL_Color color{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)};
    Rect area = item.unturnedRect;
    if (item.sprite.empty()) {
        const Rect filled{area.x, area.y, area.width * fill, area.height};
        return batch_.Add(nullptr, {}, Turned(filled, item.rotation, item.pivot), color);
    }
    const auto sprite = atlas_.Get(item.sprite);
    if (!sprite) return;
    // The part drawn as fractions of the picture, across from the left and down from the top.
    const SDL_Rect& whole = sprite->source;
    const SDL_Rect& shown = sprite->shown;
    if (item.preserveAspect) area = InPictureShape(area, whole);
    const float left = static_cast<float>(shown.x - whole.x) / whole.w;
    const float right = std::min(static_cast<float>(shown.x + shown.w - whole.x) / whole.w, fill);
    const float top = static_cast<float>(shown.y - whole.y) / whole.h;
    const float bottom = static_cast<float>(shown.y + shown.h - whole.y) / whole.h;
    if (right <= left || bottom <= top) return;
    const Rect where{area.x + left * area.width, area.YMax() - bottom * area.height, (right - left) * area.width,
                     (bottom - top) * area.height};
    const SDL_FRect source{whole.x + left * whole.w, whole.y + top * whole.h, (right - left) * whole.w, (bottom - top) * whole.h};
    batch_.Add(sprite->texture, source, Turned(where, item.rotation, item.pivot), color);
}

void DrawListPainter::DrawLabel(const DrawItem& item) {
    if (item.worldRect.height <= 0) return;
    // Screen pixels per UI unit where the label is.
    const float scale = item.screenRect.height / item.worldRect.height;
    const LabelTexture text = labels_.Get(item.text, static_cast<int>(std::lround(item.fontSize * scale)));
    if (!text.texture) return;
    const Rect& area = item.unturnedRect;
    const auto width = static_cast<float>(text.width), height = static_cast<float>(text.height);
    const Rect where{area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
    batch_.Add(text.texture, {0, 0, width, height}, Turned(where, item.rotation, item.pivot), {255, 255, 255, Channel(text.alpha)});
}

}  // namespace Engine::Desktop
