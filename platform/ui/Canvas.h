#pragma once
#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

// The root of a piece of UI. A root canvas (one with no canvas above it)
// covers the screen: its object is placed at the screen's centre, its
// rectangle is the screen's size in UI units and its scale the pixels per UI
// unit (from a CanvasScaler on its object, else 1), so the world positions of
// everything below it are screen pixels. It refits itself when it is
// activated and in a late step after anything drawn changed (the screen,
// the objects above it, their canvases and scalers among them).
//
// A canvas below another draws and takes pointer hits within its root's
// order, unless it overrides the sorting: then its own sorting order places
// its subtree among the root canvases. Higher orders draw above lower ones.
// A canvas adds a RectTransform to its object when it has none. Its world
// camera, when set, is the camera its graphics' hit tests are handed (see
// Graphic); it is drawn on the screen either way.
class Canvas : public ClonableComponent<Canvas> {
public:
    Canvas() { SetKind(Kind::Canvas); }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { DrawnChanges::Set(overrideSorting_, on, IsActiveAndEnabled()); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { DrawnChanges::Set(sortingOrder_, order, IsActiveAndEnabled()); }

    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

    bool IsRootCanvas() const;
    // The canvas whose order this one draws in: itself when it is a root or
    // overrides the sorting, else the nearest such canvas above it.
    const Canvas& SortingCanvas() const;
    int EffectiveSortingOrder() const { return SortingCanvas().sortingOrder_; }
    // Pixels per UI unit: the root canvas's scale.
    float ScaleFactor() const;
    void FitToScreen();

protected:
    void OnCreate() override;
    void OnActivated() override;
    void OnLateUpdate() override;

private:
    const Canvas* ParentCanvas() const;

    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    Ref<Camera> worldCamera_;
    std::optional<std::uint64_t> fittedAt_;  // the change count of its last late fit
};

}  // namespace Engine
