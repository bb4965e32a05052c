/*
 * Looks properties up in three separate maps, one per value type, so one name may hold a number
 * and a texture at once, and a getter sees only its own type.
 */
#include "platform/render/Material.h"

#include "platform/internal/ValueOr.h"

namespace Engine {

bool Material::HasProperty(const std::string& property) const {
    return floats_.contains(property) || vectors_.contains(property) || textures_.contains(property);
}

float Material::GetFloat(const std::string& property) const { return ValueOr(floats_, property, 0.0f); }
Vec4 Material::GetVector(const std::string& property) const { return ValueOr(vectors_, property, Vec4{}); }
std::string Material::GetTexture(const std::string& property) const { return ValueOr(textures_, property, {}); }

}  // namespace Engine
