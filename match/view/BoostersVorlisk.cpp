/*
 * Darkens the screen around the current sublevel's cells with image pieces that fade together
 * through one CanvasGroup. A sublevel start destroys the old pieces, cuts new rectangles from the
 * bound field and hides the group at once. The rectangles and their objects sit in two lists
 * paired by index, and the layout step projects one onto the other while the overlay can be seen.
 * Bind has to come before a sublevel start, since without a field that start builds no pieces.
 */
#include "match/view/BoostersVorlisk.h"

#include "events/EventManager.h"
#include "match/view/BoardMask.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Velmoran::Game::Match {

namespace {

// Far enough past the board's edges to reach every edge of the screen.
constexpr float kMargin = 40;
constexpr Engine::Color kDark{0.02f, 0.02f, 0.06f, 0.7f};

}  // namespace

using Quenzal::Events::EventManager;

void BoostersVorlisk::OnCreate() {
    Component::OnCreate();
    // A CanvasGroup already on the object is reused, so one set up beforehand keeps its place.
    auto* group = Object().GetComponent<Engine::CanvasGroup>();
    group_ = group ? group : &Object().AddComponent<Engine::CanvasGroup>();
    sublevelStarted_ =
        EventManager::Subscribe<Tovask::Events::Level_SublevelStarted>(this, &BoostersVorlisk::OnSublevelStarted);
}

void BoostersVorlisk::OnRemoved() {
    sublevelStarted_.Reset();
    Component::OnRemoved();
}

void BoostersVorlisk::Bind(const Field& field, Engine::GameObject& board) {
    field_ = &field;
    board_ = &board;
}

void BoostersVorlisk::OnSublevelStarted(const Tovask::Events::Level_SublevelStarted&) {
    DestroyCurrentMask();
    BuildMask();
    SetVisible(false, 0);
}

void BoostersVorlisk::DestroyCurrentMask() {
    for (const auto& piece : pieceObjects_)
        if (auto* object = piece.Get()) Engine::Destroy(*object);
    // Both lists are emptied together, because LayOut pairs them by index.
    pieceObjects_.clear();
    pieces_.clear();
}

void BoostersVorlisk::BuildMask() {
    if (field_ == nullptr) return;
    pieces_ = BoardMask::Pieces(*field_, field_->CurCellsPositions(), kMargin);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        auto& piece = *Engine::GameObject::Create("VorliskPiece" + std::to_string(i), &Object());
        piece.AddComponent<Engine::RectTransform>();
        piece.AddComponent<Engine::Image>().SetColor(kDark);
        pieceObjects_.push_back(&piece);
    }
    LayOut();
}

void BoostersVorlisk::SetVisible(bool visible, float duration) {
    // The running fade is stopped before anything else, or two tweens would write the alpha at the
    // same time.
    if (fade_) fade_->Kill();
    fade_.reset();
    Engine::CanvasGroup* group = group_.Get();
    if (group == nullptr) return;
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
    const float target = visible ? 1.0f : 0.0f;
    if (duration <= 0) {
        group->SetAlpha(target);
        return;
    }
    fade_ = Engine::Tweens::Fade(*group, target, duration);
    fade_->SetEase(Engine::Ease::Linear);
}

float BoostersVorlisk::Alpha() const {
    const Engine::CanvasGroup* group = group_.Get();
    return group ? group->Alpha() : 0.0f;
}

bool BoostersVorlisk::CatchesTaps() const {
    const Engine::CanvasGroup* group = group_.Get();
    return group && group->BlocksRaycasts();
}

void BoostersVorlisk::OnPointerClick(const Engine::PointerEventData&) {
    if (Clicked) Clicked();
}

void BoostersVorlisk::OnLateUpdate() {
    // A hidden overlay is not moved. Once its alpha rises above zero it is placed anew, which
    // catches up with a board or camera that moved meanwhile.
    if (Alpha() > 0) LayOut();
}

// Each piece's rectangle on the board, through the main camera, as screen
// pixels under the overlay's canvas.
void BoostersVorlisk::LayOut() {
    const Engine::GameObject* board = board_.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    const auto* canvas = Object().GetComponent<Engine::Canvas>();
    if (board == nullptr || camera == nullptr) return;
    // Projected points are in pixels while sizes under the canvas are in its own units, hence the
    // division below for sizes but not for positions. At a scale of 2, a piece 300 pixels wide
    // gets a width of 150.
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const Engine::Vec3 origin = board->Position();
    const auto toScreen = [&](Engine::Vec2 p) {
        const Engine::Vec3 screen = camera->WorldToScreenPoint({origin.x + p.x, origin.y + p.y, 0});
        return Engine::Vec2{screen.x, screen.y};
    };
    for (std::size_t i = 0; i < pieces_.size() && i < pieceObjects_.size(); ++i) {
        Engine::GameObject* piece = pieceObjects_[i].Get();
        if (piece == nullptr) continue;
        // Two opposite corners stand for the whole rectangle, which holds while the camera sees
        // the board upright.
        const Engine::Vec2 lo = toScreen(pieces_[i].Min()), hi = toScreen(pieces_[i].Min() + pieces_[i].Size());
        piece->GetComponent<Engine::RectTransform>()->SetSizeDelta({(hi.x - lo.x) / scale, (hi.y - lo.y) / scale});
        piece->SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0});
    }
}

}  // namespace Velmoran::Game::Match
