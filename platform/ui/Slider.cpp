/*
 * Pointer presses and drags both go through SetFromScreen into SetValue, which clamps, drops
 * unchanged values and then notifies.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == value_) return;
    value_ = value;
    // Iterating over a copy lets a listener add or remove listeners without invalidating this
    // loop.
    auto listeners = listeners_;
    for (auto& listener : listeners) listener(value_);
}

void Slider::SetValueWithoutNotify(float value) { value_ = std::clamp(value, 0.0f, 1.0f); }

void Slider::OnPointerDown(const PointerEventData& data) {
    if (data.IsPrimary()) SetFromScreen(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (data.IsPrimary()) SetFromScreen(data.position);
}

void Slider::SetFromScreen(Vec2 screen) {
    auto* rect = Object().GetComponent<RectTransform>();
    if (!rect) return;
    Rect local = rect->LocalRect();
    Vec3 p = Object().InverseTransformPoint({screen.x, screen.y, Object().Position().z});
    // With a rectangle from -50 to 50, a local x of 25 gives 0.75.
    if (local.width > 0) SetValue((p.x - local.XMin()) / local.width);
}

}  // namespace Engine
