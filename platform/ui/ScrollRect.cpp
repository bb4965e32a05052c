/*
 * Shifts the content's anchored position by each drag event's movement, so a drag adds up from
 * event to event.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!content) return;
    // Screen pixels to the content's parent's units.
    Vec3 scale = content->Object().Parent() ? content->Object().Parent()->LossyScale() : Vec3{1, 1, 1};
    // A delta of 10 under a scale of 2 moves 5 units; a zero scale gives no movement instead of a
    // division by zero.
    Vec2 move{horizontal_ && scale.x != 0 ? data.delta.x / scale.x : 0,
              vertical_ && scale.y != 0 ? data.delta.y / scale.y : 0};
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

void ScrollRect::RemapAfterClone(const CloneMap& map) {
    ClonableComponent::RemapAfterClone(map);
    map.Remap(content_);
}

}  // namespace Engine
