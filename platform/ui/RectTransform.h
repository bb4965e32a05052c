#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/render/Rect.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

// The rectangle of a UI object, laid out in its parent's rectangle. The
// anchors (fractions of the parent's rectangle) give the region it is laid
// out from; the size delta is what it adds to that region's size; the pivot
// (a fraction of its own rectangle) is the point that sits at the anchored
// position and that it scales and turns about.
//
// The position itself is the object's local position: the anchored position
// is the local position measured from the anchors' reference point, so with
// the usual centred anchors under a centred parent the two are the same.
// Reparenting keeps or resets the world position as GameObject::SetParent does.
class RectTransform : public ClonableComponent<RectTransform> {
public:
    RectTransform() { SetKind(Kind::RectTransform); }
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { DrawnChanges::Set(pivot_, pivot, IsActiveAndEnabled()); }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size) { DrawnChanges::Set(sizeDelta_, size, IsActiveAndEnabled()); }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // In its own local space, relative to the pivot.
    Rect LocalRect() const;
    // The same, laid out in a parent rectangle of this size (none: no parent rectangle).
    Rect LocalRectIn(const Vec2* parentSize) const;
    Vec2 Size() const { return LocalRect().Size(); }
    // Lower left, upper left, upper right, lower right, in world space.
    std::array<Vec3, 4> WorldCorners() const;
    Rect WorldRect() const;  // the corners' bounds
    // Whether a world point (z ignored) lies in the rectangle.
    bool ContainsWorldPoint(Vec2 world) const;

private:
    const RectTransform* ParentRect() const;
    // Where the anchored position is measured from, in the parent's space.
    Vec2 AnchorReference() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace Engine
