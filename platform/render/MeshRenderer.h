#pragma once
#include <optional>

#include "platform/Vector.h"
#include "platform/render/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

// The renderer of a mesh: a skeleton's drawn parts, a fog plane. A mesh with
// a plane (a fog plane) is drawn as a flat rectangle of its colour, that
// many world units large (times its object's scale) and centred on its
// object; without one (a skeleton's parts) it draws nothing and keeps only
// its layer, order and material.
class MeshRenderer : public ClonableComponent<MeshRenderer, Renderer> {
public:
    MeshRenderer() { SetKind(Kind::MeshRenderer); }
    const std::optional<Vec2>& Plane() const { return plane_; }
    void SetPlane(Vec2 size) { DrawnChanges::Set(plane_, size, IsActiveAndEnabled()); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { DrawnChanges::Set(color_, color, IsActiveAndEnabled()); }

private:
    std::optional<Vec2> plane_;
    Color color_ = Color::White();
};

}  // namespace Engine
