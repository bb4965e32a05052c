#include "tutorial/TutorPanelClearOfBoard.h"

#include <algorithm>

#include "match/flow/LevelStarter.h"
#include "match/flow/input/TouchesDetector.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Velmoran::Game::Tutorial {

std::optional<float> TutorPanelClearOfBoard::BoardBottomOnScreen() {
    Match::LevelStarter* level = Match::LevelStarter::Instance();
    const Match::Board* board = level ? level->GetBoard() : nullptr;
    // The gesture detector sits on the board's object, which moves as the board is framed.
    const auto* detector = Engine::FindFirstOfType<Match::TouchesDetector>();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!board || !detector || !camera) return std::nullopt;
    const Match::Field& field = board->GetField();
    const Match::IntRect& rect = field.CurrentRect();
    const Engine::Vec3 at = detector->Object().Position();
    const Engine::Vec2 lowest = field.GetCellWorldPos({rect.x, rect.y}, {at.x, at.y});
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
