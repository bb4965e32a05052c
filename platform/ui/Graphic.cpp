#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

// A copy shares the original's material until it asks for its own instance.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      color_(other.color_),
      tint_(other.tint_),
      raycastTarget_(other.raycastTarget_),
      material_(other.material_) {}

Material& Graphic::MaterialInstance() {
    if (!material_ || !ownMaterial_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownMaterial_ = true;
    }
    return *material_;
}

RectTransform* Graphic::Rect() const { return Object().GetComponent<RectTransform>(); }

}  // namespace Engine
