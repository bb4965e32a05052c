#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

// Something drawn in the world, seen through the main camera: it draws in
// its sorting layer, and inside the layer by its order (higher on top).
class Renderer : public Component {
public:
    int SortingLayerId() const { return layerId_; }
    void SetSortingLayerId(int id) { DrawnChanges::Set(layerId_, id, IsActiveAndEnabled()); }
    std::string SortingLayerName() const { return SortingLayers::NameOf(layerId_); }
    // An unknown name is logged once and puts it on "Default".
    void SetSortingLayerName(const std::string& name) { SetSortingLayerId(SortingLayers::IdOf(name)); }
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { DrawnChanges::Set(order_, order, IsActiveAndEnabled()); }

    // As Graphic's: an instance for this renderer alone on first use.
    Material& MaterialInstance();
    const Material* GetMaterial() const { return material_.get(); }
    void SetMaterial(std::shared_ptr<Material> material) {
        DrawnChanges::Set(material_, std::move(material), IsActiveAndEnabled());
    }

protected:
    Renderer() = default;
    Renderer(const Renderer& other)
        : Component(other), layerId_(other.layerId_), order_(other.order_), material_(other.material_) {}

private:
    int layerId_ = SortingLayers::kDefaultId;
    int order_ = 0;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
};

}  // namespace Engine
