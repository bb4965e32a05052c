#include "tutorial/TutorPanelClearOfBoard.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/LevelBoardPlace.h"

namespace Velmoran::Game::Tutorial {

std::optional<float> TutorPanelClearOfBoard::BoardBottomOnScreen() const {
    const std::optional<LevelBoardPlace> place = LevelBoardPlace::Find(Level());
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!place || !camera) return std::nullopt;
    const Match::IntRect& rect = place->field->CurrentRect();
    const Engine::Vec2 lowest = place->CellCentre({rect.x, rect.y});
    return camera->WorldToScreenPoint({lowest.x, lowest.y - Match::Field::CellSize / 2, 0}).y;
}

void TutorPanelClearOfBoard::OnStepStart() {
    Engine::GameObject& panel = Object();
    const auto* rect = panel.GetComponent<Engine::RectTransform>();
    const Engine::GameObject* canvas = panel.Parent();
    const auto* area = canvas ? canvas->GetComponent<Engine::RectTransform>() : nullptr;
    const std::optional<float> bottom = BoardBottomOnScreen();
    if (!rect || !area || !bottom) return;
    // The canvas's world positions are screen pixels: the edge is taken into its own units.
    const float edge = canvas->InverseTransformPoint({0, *bottom, 0}).y;
    const float height = rect->Size().y;
    const float belowBoard = edge - Gap - height * (1 - rect->Pivot().y);
    const float atFoot = area->LocalRect().YMin() + Gap + height * rect->Pivot().y;
    const Engine::Vec3 local = panel.LocalPosition();
    panel.SetLocalPosition({local.x, std::max(belowBoard, atFoot), local.z});
}

}  // namespace Velmoran::Game::Tutorial
