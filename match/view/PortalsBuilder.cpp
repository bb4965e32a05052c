/*
 * Puts a sprite at each end of the field's portals and flashes them when something passes through.
 * Build fills two maps, entries and exits, keyed by column and row. PlayPortalFx turns positions
 * into cells and looks them up there, so before Build it flashes nothing.
 */
#include "match/view/PortalsBuilder.h"

#include "match/model/DirectionExtensions.h"
#include "match/view/ViewSprites.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

namespace {

constexpr Engine::Vec2 kPortalSize{0.7f, 0.22f};
constexpr float kFlash = 0.25f;

Engine::Vec2 Normal(const WayCell& cell) {
    return {static_cast<float>(cell.GravityNormal.x), static_cast<float>(cell.GravityNormal.y)};
}

Engine::Ref<Engine::GameObject> MakeView(Engine::GameObject& board, const char* sprite, Engine::Vec2 at,
                                         const WayCell& cell) {
    // An angle of 90 leaves the picture as drawn, and 270 turns it by half a circle.
    auto& renderer = AddSprite(board, sprite, sprite, kPortalSize, at, BoardOrder::Portal);
    // The pictures are drawn for gravity pointing up.
    renderer.Object().SetLocalRotation(DirectionExtensions::GetAngle(cell.GravityDirection) - 90);
    return &renderer.Object();
}

void Flash(const std::map<std::pair<int, int>, Engine::Ref<Engine::GameObject>>& views, State::Common::PositionInfo pos) {
    const auto found = views.find({pos.Col, pos.Row});
    // The cell may have no view, or its view may have been destroyed since Build; either way there
    // is nothing to flash.
    if (found == views.end() || !found->second) return;
    Engine::GameObject& view = *found->second;
    // The true finishes a running punch instead of leaving it midway. Otherwise a quick second
    // flash would start from a swollen scale and the view could stay that size.
    Engine::Tweens::Kill(view, true);
    Engine::Tweens::PunchScale(view, {0.3f, 0.3f, 0}, kFlash);
}

}  // namespace

void PortalsBuilder::Build(const Field& field, Engine::GameObject& board) {
    for (const WayCell& cell : field.AllWayCells()) {
        const WayCell* exit = cell.HasPortal ? field.TryGetWayCell(cell.NextPos) : nullptr;
        // A portal whose next position has no cell gets neither view, not even the entry.
        if (exit == nullptr) continue;
        // The first view made for a cell stays. This lets portals share an exit, and a repeated
        // Build adds no second sprite on the same cell.
        if (!HasInPortal(cell.Pos))
            in_[{cell.Pos.Col, cell.Pos.Row}] =
                MakeView(board, "cell/portal_in", field.GetCellWorldPos(cell.Pos) + Normal(cell) * (Field::CellSize / 2), cell);
        // The offset is subtracted here and added for the entry. With a normal of (0, -1) the
        // entry lies half a cell toward lower y from its centre, the exit half a cell toward
        // higher y.
        if (!HasOutPortal(exit->Pos))
            out_[{exit->Pos.Col, exit->Pos.Row}] = MakeView(
                board, "cell/portal_out", field.GetCellWorldPos(exit->Pos) - Normal(*exit) * (Field::CellSize / 2), *exit);
    }
}

void PortalsBuilder::PlayPortalFx(const Field& field, Engine::Vec2 localIn, Engine::Vec2 localOut) {
    Flash(in_, field.GetCellColRow(localIn));
    Flash(out_, field.GetCellColRow(localOut));
}

}  // namespace Velmoran::Game::Match
