/*
 * Fits a root canvas to the screen and finds, by walking up the parents, which canvas decides the
 * drawing order and the scale. Activation fits at once; later fits wait for the late update and
 * run only when the count of drawn changes has moved.
 */
#include "platform/ui/Canvas.h"

#include "platform/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

void Canvas::OnCreate() {
    Component::OnCreate();
    if (!Object().GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
}

void Canvas::OnActivated() {
    Component::OnActivated();
    FitToScreen();
}

void Canvas::OnLateUpdate() {
    Component::OnLateUpdate();
    if (fittedAt_ == DrawnChanges::Count()) return;
    FitToScreen();
    // Read again after the fit, so changes counted during the fit itself do not cause another one
    // next frame.
    fittedAt_ = DrawnChanges::Count();
}

const Canvas* Canvas::ParentCanvas() const {
    // Disabled canvases are passed over, so a canvas with only disabled ones above it counts as a
    // root.
    for (GameObject* o = Object().Parent(); o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->Enabled()) return canvas;
    return nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* canvas = this;
    while (!canvas->overrideSorting_)
        if (const Canvas* up = canvas->ParentCanvas())
            canvas = up;
        else
            break;
    return *canvas;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = this;
    while (const Canvas* up = root->ParentCanvas()) root = up;
    auto* scaler = root->Object().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor(Screen::Size().x) : 1;
}

void Canvas::FitToScreen() {
    if (!IsRootCanvas()) return;
    auto* rect = Object().GetComponent<RectTransform>();
    if (!rect) return;
    const Vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // On a 1440 by 2560 screen with a reference width of 1080 the scale is 1.333, which gives 1080
    // by 1920 units.
    rect->SetSizeDelta(screen * (1 / scale));
    Object().SetRotation(0);
    Object().SetLocalScale({scale, scale, 1});  // a root canvas's parents are not scaled
    Object().SetPosition({screen.x / 2, screen.y / 2, 0});
}

}  // namespace Engine
