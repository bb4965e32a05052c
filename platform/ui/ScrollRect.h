/*
 * Declares a drag handler that refers to its content and reads its two axis switches at every drag
 * event, so changing them takes effect even during a drag.
 */
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace Engine {

class RectTransform;

// Drags its content with the pointer, along the axes switched on.
class ScrollRect : public ClonableComponent<ScrollRect>, public DragHandler {
public:
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }

    void OnDrag(const PointerEventData& data) override;
    void RemapAfterClone(const CloneMap& map) override;

private:
    // May be unset, in which case dragging does nothing.
    Ref<RectTransform> content_;
    // Until told otherwise, only vertical movement passes through.
    bool vertical_ = true;
    bool horizontal_ = false;
};

}  // namespace Engine
