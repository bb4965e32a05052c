/*
 * Walks the canvas elements in the order they are collected and draws each visible image or label
 * as one quad of two triangles. Draw works out the corners, colour and texture part, and DrawQuad
 * turns them into SDL vertices. Positions keep y pointing up until DrawQuad flips them, and each
 * helper relies on the same corner order, starting at the lower left and going round by the upper
 * left. An element with nothing to show is skipped without ending the walk.
 */
#include "platform/desktop/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/DesktopWindow.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Engine::Desktop {

namespace {

// Clamped first, since converting a float outside Uint8's range is undefined. The added half
// rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); }

std::array<Vec2, 4> Corners(const RectTransform& rect) {
    const auto world = rect.WorldCorners();
    return {{{world[0].x, world[0].y}, {world[1].x, world[1].y}, {world[2].x, world[2].y}, {world[3].x, world[3].y}}};
}

// The rectangle's corners cut to the left `fill` of its width.
std::array<Vec2, 4> Filled(std::array<Vec2, 4> corners, float fill) {
    // Only the two right-hand corners move, each along its own edge, so a turned rectangle is cut
    // across its own width and not the screen's.
    corners[2] = corners[1] + (corners[2] - corners[1]) * fill;
    corners[3] = corners[0] + (corners[3] - corners[0]) * fill;
    return corners;
}

}  // namespace

void CanvasPainter::Draw() {
    for (const CanvasElement& element : CollectCanvasElements()) {
        const RectTransform* rect = element.graphic->Rect();
        if (!rect) continue;
        Color color = element.graphic->GetColor() * element.graphic->Tint();
        color.a *= element.alpha;
        if (color.a <= 0) continue;
        const auto corners = Corners(*rect);
        if (const auto* image = dynamic_cast<const Image*>(element.graphic)) {
            const float fill = image->FillAmount();
            if (fill <= 0) continue;
            SDL_FRect uv{0, 0, fill, 1};
            SDL_Texture* texture = nullptr;
            if (!image->ShownSprite().empty()) {
                const auto sprite = atlas_.Get(image->ShownSprite());
                // Without this skip the null texture would draw a plain coloured rectangle in the
                // sprite's place.
                if (!sprite) continue;
                texture = sprite->texture;
                const float page = SpriteAtlas::kPageSize;
                // The source width shrinks by the same fill as the quad, so the picture is
                // cropped, not squeezed: a sprite 100 wide at fill 0.5 shows its left 50.
                uv = {sprite->source.x / page, sprite->source.y / page, sprite->source.w * fill / page, sprite->source.h / page};
            }
            DrawQuad(Filled(corners, fill), color, texture, uv);
        } else if (const auto* label = dynamic_cast<const Label*>(element.graphic)) {
            // The label's colour is in its picture already; the tint and the groups' alpha are laid over it.
            Color over = element.graphic->Tint();
            over.a *= element.alpha;
            const Vec2 right = corners[3] - corners[0], up = corners[1] - corners[0];
            const float width = right.Length(), height = up.Length();
            // Each of these three is divided by below.
            if (width <= 0 || height <= 0 || rect->Size().y <= 0) continue;
            const float scale = height / rect->Size().y;  // screen pixels per UI unit here
            // Text is made at its size on screen: font size 40 in a rectangle 100 units high that
            // covers 50 pixels gives scale 0.5 and a 20 pixel font.
            const LabelTexture text = labels_.Get(label->VisibleRuns(), static_cast<int>(std::lround(label->FontSize() * scale)));
            if (!text.texture) continue;
            const Vec2 centre = corners[0] + (right + up) * 0.5f;
            // Dividing by the rectangle's width leaves the text its own size along the turned
            // edges: a 60 wide text in a 200 wide rectangle reaches 30 to each side of the centre.
            // Text larger than the rectangle overhangs it.
            const Vec2 halfRight = right * (text.width / width / 2), halfUp = up * (text.height / height / 2);
            DrawQuad({centre - halfRight - halfUp, centre - halfRight + halfUp, centre + halfRight + halfUp, centre + halfRight - halfUp},
                     over, text.texture, {0, 0, 1, 1});
        }
    }
}

void CanvasPainter::DrawQuad(const std::array<Vec2, 4>& corners, Color color, SDL_Texture* texture, SDL_FRect uv) {
    const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // Lower-left, upper-left, upper-right, lower-right: the texture's bottom, top, top, bottom.
    const std::array<SDL_FPoint, 4> coords{{{uv.x, uv.y + uv.h}, {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}}};
    std::array<SDL_Vertex, 4> vertices;
    for (size_t i = 0; i < 4; ++i)
        vertices[i] = {{corners[i].x, DesktopWindow::kLogicalHeight - corners[i].y}, tint, coords[i]};
    // Two triangles sharing the diagonal from lower left to upper right.
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices.data(), 4, kIndices, 6);
}

}  // namespace Engine::Desktop
