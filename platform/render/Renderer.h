#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/SortingLayers.h"

namespace Engine {

// Something drawn in the world, seen through the main camera: it draws in
// its sorting layer, and inside the layer by its order (higher on top).
class Renderer : public Component {
public:
    int SortingLayerId() const { return layerId_; }
    void SetSortingLayerId(int id) { layerId_ = id; }
    std::string SortingLayerName() const { return SortingLayers::NameOf(layerId_); }
    // An unknown name is logged once and puts it on "Default".
    void SetSortingLayerName(const std::string& name) { layerId_ = SortingLayers::IdOf(name); }
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

    // As Graphic's: an instance for this renderer alone on first use.
    Material& MaterialInstance();
    const Material* GetMaterial() const { return material_.get(); }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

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
