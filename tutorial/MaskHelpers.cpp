/*
 * Turns the board's mask rectangles from world units into pieces on a canvas. The corners of a
 * rectangle go through the main camera to screen pixels; the pixel size is then divided by the
 * canvas scale, while the pixel centre is used as the position unchanged.
 */
#include "tutorial/MaskHelpers.h"

#include "match/view/BoardMask.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Velmoran::Game::Tutorial {

namespace {

Engine::Vec2 ToScreen(const Engine::Camera& camera, Engine::Vec2 world) {
    const Engine::Vec3 screen = camera.WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
}

// The canvas's world positions are screen pixels; its sizes are pixels over its scale.
float CanvasScale(const Engine::GameObject& parent) {
    // The search starts at the parent itself and climbs, so the nearest canvas decides. With none
    // found, a scale of 1 leaves sizes in plain pixels.
    for (const Engine::GameObject* object = &parent; object; object = object->Parent())
        if (const auto* canvas = object->GetComponent<Engine::Canvas>()) return canvas->ScaleFactor();
    return 1.0f;
}

}  // namespace

std::vector<Engine::Ref<Engine::GameObject>> MaskHelpers::CreateMask(
    const LevelBoardPlace& board, Engine::GameObject& parent, const Engine::GameObject& pieceTemplate,
    std::span<const State::Common::PositionInfo> exclude) {
    std::vector<Engine::Ref<Engine::GameObject>> pieces;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return pieces;
    const float scale = CanvasScale(parent);
    for (const Engine::Rect& rect : Match::BoardMask::Pieces(*board.field, exclude, Margin)) {
        // The rectangles are relative to the board, so its origin is added before projecting.
        const Engine::Vec2 lo = ToScreen(*camera, board.origin + rect.Min());
        const Engine::Vec2 hi = ToScreen(*camera, board.origin + rect.Min() + rect.Size());
        const std::shared_ptr<Engine::GameObject> piece = Engine::Instantiate(pieceTemplate, &parent);
        if (!piece) continue;
        // The template may be hidden, and its copy must show.
        piece->SetActive(true);
        if (auto* area = piece->GetComponent<Engine::RectTransform>()) {
            area->SetPivot({0.5f, 0.5f});
            // With corners at x 200 and 300 and a scale of 2, the piece is 50 units wide and
            // centred on pixel 250.
            area->SetSizeDelta({(hi.x - lo.x) / scale, (hi.y - lo.y) / scale});
        }
        piece->SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0});
        pieces.emplace_back(piece.get());
    }
    return pieces;
}

}  // namespace Velmoran::Game::Tutorial
