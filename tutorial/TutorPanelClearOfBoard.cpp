/*
 * Sets the height of a panel beside the board when the step starts, keeping its x and z. The
 * board's edges go from cell centres in the world to screen pixels through the main camera, then
 * into the units of the panel's parent, where the places below and above the board are worked out.
 */
#include "tutorial/TutorPanelClearOfBoard.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/LevelBoardPlace.h"

namespace Velmoran::Game::Tutorial {

void TutorPanelClearOfBoard::Configure(Engine::GameObject& panel, float floor) {
    panel_ = &panel;
    floor_ = floor;
}

std::optional<TutorPanelClearOfBoard::BoardEdges> TutorPanelClearOfBoard::BoardOnScreen() const {
    const std::optional<LevelBoardPlace> place = LevelBoardPlace::Find(Level());
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!place || !camera) return std::nullopt;
    const Match::IntRect& rect = place->field->CurrentRect();
    const float half = Match::Field::CellSize / 2;
    const Engine::Vec2 lowest = place->CellCentre({rect.x, rect.y});
    // The last row is y + height - 1: a rect with y 2 and height 5 ends at row 6. CellCentre gives
    // a centre, so half a cell is added below to reach the edge.
    const Engine::Vec2 highest = place->CellCentre({rect.x, rect.y + rect.height - 1});
    return BoardEdges{camera->WorldToScreenPoint({lowest.x, lowest.y - half, 0}).y,
                      camera->WorldToScreenPoint({highest.x, highest.y + half, 0}).y};
}

void TutorPanelClearOfBoard::OnStepStart() {
    Engine::GameObject& panel = panel_ ? *panel_.Get() : Object();
    const auto* rect = panel.GetComponent<Engine::RectTransform>();
    const Engine::GameObject* parent = panel.Parent();
    const auto* area = parent ? parent->GetComponent<Engine::RectTransform>() : nullptr;
    const std::optional<BoardEdges> board = BoardOnScreen();
    if (!rect || !area || !board) return;
    // The canvas's world positions are screen pixels: the edges are taken into the parent's own units.
    const float bottom = parent->InverseTransformPoint({0, board->bottom, 0}).y;
    const float top = parent->InverseTransformPoint({0, board->top, 0}).y;
    const float height = rect->Size().y;
    // The position is that of the pivot: a panel 200 high with pivot y 0.25 has 50 below it and
    // 150 above.
    const float below = height * rect->Pivot().y;  // from the panel's position down to its lower edge
    const float above = height - below;
    const Engine::Rect space = area->LocalRect();
    // With the board's bottom at 600 and `above` 150 this gives 426, so the panel's upper edge
    // lies at 576, Gap under the board.
    const float underBoard = bottom - Gap - above;
    // The lowest position allowed; a negative floor counts as zero.
    const float overFloor = space.YMin() + std::max(floor_, 0.f) + Gap + below;
    // The cap at the parent's top wins over clearing the board, so a tall panel may still overlap
    // it.
    const float overBoard = std::min(top + Gap + below, space.YMax() - Gap - above);
    const Engine::Vec3 local = panel.LocalPosition();
    panel.SetLocalPosition({local.x, underBoard >= overFloor ? underBoard : overBoard, local.z});
}

}  // namespace Velmoran::Game::Tutorial
