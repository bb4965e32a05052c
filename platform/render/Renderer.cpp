/*
 * On first use, replaces a possibly shared material with a copy, or with an empty one if none is
 * set.
 */
#include "platform/render/Renderer.h"

namespace Engine {

Material& Renderer::MaterialInstance() {
    if (!material_ || !ownMaterial_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownMaterial_ = true;
    }
    return *material_;
}

}  // namespace Engine
