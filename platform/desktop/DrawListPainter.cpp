#include "platform/desktop/DrawListPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/DesktopWindow.h"

namespace Engine::Desktop {

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); }

// A screen rectangle (from the bottom) in the window's logical units (from the top).
SDL_FRect Logical(const Rect& screen) {
    return {screen.x, DesktopWindow::kLogicalHeight - screen.y - screen.height, screen.width, screen.height};
}

}  // namespace

void DrawListPainter::Draw(const DrawList& frame) {
    for (const DrawItem& item : frame.Items()) {
        if (item.kind == DrawItem::Kind::Label) DrawLabel(item);
        else DrawPicture(item);
    }
}

void DrawListPainter::DrawPicture(const DrawItem& item) {
    const float fill = std::clamp(item.fillAmount, 0.f, 1.f);
    if (fill <= 0) return;
    SDL_FRect where = Logical(item.screenRect);
    where.w *= fill;
    const SDL_Color color{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)};
    if (item.sprite.empty()) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &where);
        return;
    }
    const auto sprite = atlas_.Get(item.sprite);
    if (!sprite) return;
    SDL_Rect source = sprite->source;
    source.w = std::max(1, static_cast<int>(std::lround(source.w * fill)));
    SDL_SetTextureColorMod(sprite->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sprite->texture, color.a);
    SDL_RenderCopyF(renderer_, sprite->texture, &source, &where);
}

void DrawListPainter::DrawLabel(const DrawItem& item) {
    if (item.worldRect.height <= 0) return;
    // Screen pixels per UI unit where the label is.
    const float scale = item.screenRect.height / item.worldRect.height;
    const LabelTexture text = labels_.Get(item.text, static_cast<int>(std::lround(item.fontSize * scale)));
    if (!text.texture) return;
    const SDL_FRect area = Logical(item.screenRect);
    const SDL_FRect where{area.x + (area.w - text.width) / 2, area.y + (area.h - text.height) / 2, static_cast<float>(text.width),
                          static_cast<float>(text.height)};
    SDL_SetTextureAlphaMod(text.texture, Channel(text.alpha));
    SDL_RenderCopyF(renderer_, text.texture, nullptr, &where);
}

}  // namespace Engine::Desktop
