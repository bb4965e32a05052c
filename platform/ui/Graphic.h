#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

class Camera;
class RectTransform;

// Something drawn in a canvas (an image, a label) or, with nothing to draw, a
// plain pointer target. Its rectangle is the RectTransform of its object.
// While it is a raycast target, pointer hits inside its rectangle stop at it
// (see EventSystem), unless its hit test says otherwise.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { DrawnChanges::Set(color_, color, IsActiveAndEnabled()); }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { DrawnChanges::Set(color_.a, alpha, IsActiveAndEnabled()); }
    // A tint over the colour (a pressed button's darker look); white when none.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { DrawnChanges::Set(tint_, tint, IsActiveAndEnabled()); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The material drawn with; an instance made for this graphic alone on
    // first use (changing it changes nothing else).
    Material& MaterialInstance();
    const Material* GetMaterial() const { return material_.get(); }
    void SetMaterial(std::shared_ptr<Material> material) {
        DrawnChanges::Set(material_, std::move(material), IsActiveAndEnabled());
    }

    RectTransform* Rect() const;
    // A custom hit test for a screen point inside the rectangle, with the
    // camera of the pointer's canvas (null for overlay canvases).
    virtual bool IsRaycastLocationValid(Vec2 /*screenPoint*/, const Camera* /*eventCamera*/) const { return true; }
    // Whether anything is drawn (a plain pointer target draws nothing).
    virtual bool Draws() const { return false; }

protected:
    Graphic() { SetKind(Kind::Graphic); }
    Graphic(const Graphic& other);

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
};

// A graphic that draws nothing and only catches pointer input.
class PointerTarget : public ClonableComponent<PointerTarget, Graphic> {};

}  // namespace Engine
