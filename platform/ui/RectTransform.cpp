/*
 * Derives a UI rectangle from its anchors, pivot and size delta, and converts between local and
 * anchored position. No result is stored: LocalRect asks the parent for its size, which asks its
 * own parent in turn, so a resized ancestor shows at the next call. The climb ends at the first
 * object whose parent has no RectTransform.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {
namespace {

Vec2 Scaled(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    DrawnChanges::Set(anchorMin_, min, IsActiveAndEnabled());
    DrawnChanges::Set(anchorMax_, max, IsActiveAndEnabled());
}

const RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// The pivot picks a point within the anchor region. In a parent spanning -100 to 100, anchors 0
// and 0.5 give -100 to 0, and a pivot of 0.5 gives -50.
Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    Rect area = parent->LocalRect();
    Vec2 lo = area.Min() + Scaled(anchorMin_, area.Size());
    Vec2 hi = area.Min() + Scaled(anchorMax_, area.Size());
    return lo + Scaled(hi - lo, pivot_);
}

Vec2 RectTransform::AnchoredPosition() const {
    Vec3 local = Object().LocalPosition();
    return Vec2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Vec3 local = Object().LocalPosition();
    Vec2 p = position + AnchorReference();
    Object().SetLocalPosition({p.x, p.y, local.z});
}

Rect RectTransform::LocalRect() const {
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->Size() : Vec2{};
    return LocalRectIn(parent ? &parentSize : nullptr);
}

Rect RectTransform::LocalRectIn(const Vec2* parentSize) const {
    Vec2 size = sizeDelta_;
    // Stretched anchors add the parent's share: anchors 0 to 1 in a parent 200 wide with a delta
    // of 100 make 300.
    if (parentSize) size = size + Scaled(anchorMax_ - anchorMin_, *parentSize);
    Vec2 min = Scaled(pivot_, size) * -1;
    return {min.x, min.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    Rect r = LocalRect();
    const GameObject& o = Object();
    return {o.TransformPoint({r.XMin(), r.YMin(), 0}), o.TransformPoint({r.XMin(), r.YMax(), 0}),
            o.TransformPoint({r.XMax(), r.YMax(), 0}), o.TransformPoint({r.XMax(), r.YMin(), 0})};
}

Rect RectTransform::WorldRect() const { return Rect::Bounding(WorldCorners()); }

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    const GameObject& o = Object();
    Vec3 local = o.InverseTransformPoint({world.x, world.y, o.Position().z});
    return LocalRect().Contains({local.x, local.y});
}

}  // namespace Engine
