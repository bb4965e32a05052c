#pragma once
#include "platform/Component.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

// Scales a root canvas so that its width is always `referenceWidth` UI
// units, whatever the screen's width in pixels; its height follows the
// screen's shape.
class CanvasScaler : public ClonableComponent<CanvasScaler> {
public:
    float ReferenceWidth() const { return referenceWidth_; }
    void SetReferenceWidth(float width) { DrawnChanges::Set(referenceWidth_, width); }
    // Pixels per UI unit on a screen this wide; 1 without a usable reference.
    float ScaleFactor(float screenWidth) const {
        return referenceWidth_ > 0 && screenWidth > 0 ? screenWidth / referenceWidth_ : 1;
    }

private:
    float referenceWidth_ = 1080;
};

}  // namespace Engine
