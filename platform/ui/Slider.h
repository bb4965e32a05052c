#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace Engine {

// A value from 0 to 1, shown by the game as it likes (a fill, a handle).
// Setting a different value calls the value-changed listeners with it;
// pressing or dragging the primary pointer across the slider's rectangle
// sets the value from the pointer's place, left edge 0, right edge 1.
class Slider : public ClonableComponent<Slider>, public PointerDownHandler, public DragHandler {
public:
    Slider() = default;
    Slider(const Slider& other) : ClonableComponent(other), value_(other.value_) {}

    float Value() const { return value_; }
    void SetValue(float value);  // clamped to [0, 1]
    void SetValueWithoutNotify(float value);
    void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    void SetFromScreen(Vec2 screen);

    float value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace Engine
