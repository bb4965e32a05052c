/*
 * Translates a material's properties into the draw item's fill, holes, mask and texture. Fill,
 * holes and fog mask depend on the material alone; the last step also needs the textures drawn
 * this frame.
 */
#include "platform/render/MaterialLook.h"

#include <algorithm>
#include <string_view>

#include "platform/render/Material.h"

namespace Engine {

namespace {

constexpr std::string_view kFill = "_Fill";
constexpr std::string_view kMainTexture = "_MainTex";
constexpr std::string_view kSecondTexture = "_SecondTex";
constexpr std::string_view kFogMask = "_RT_fog_mask";

// The part of the rectangle a texture with this scale and offset covers,
// as fractions of the rectangle: where its texture coordinates run from 0 to 1.
void AddHole(std::vector<Rect>& holes, Vec4 scaleOffset) {
    // Guards the divisions below; an unset "_ST" vector reads as zeros and so cuts nothing.
    if (scaleOffset.x <= 0 || scaleOffset.y <= 0) return;
    // Solves u = x * scale + offset for u = 0 and takes 1 / scale as the length. Scale (2,4) with
    // offset (-0.5,-1) gives the hole {0.25, 0.25, 0.5, 0.25}.
    holes.push_back({-scaleOffset.z / scaleOffset.x, -scaleOffset.w / scaleOffset.y, 1 / scaleOffset.x,
                     1 / scaleOffset.y});
}

bool IsDrawn(const std::string& texture, const std::vector<TextureDraw>& drawn) {
    return std::any_of(drawn.begin(), drawn.end(), [&](const TextureDraw& d) { return d.texture == texture; });
}

}  // namespace

void ApplyMaterialLook(DrawItem& item, const std::vector<TextureDraw>& drawn) {
    const Material* material = item.material;
    if (!material) return;
    const std::string fill(kFill);
    if (material->HasProperty(fill)) {
        item.fill = DrawItem::Fill::Radial;
        item.fillAmount = std::clamp(material->GetFloat(fill), 0.f, 1.f);
    }
    const auto& textures = material->Textures();
    if (textures.contains(kSecondTexture)) {
        AddHole(item.holes, material->GetVector(std::string(kMainTexture) + "_ST"));
        AddHole(item.holes, material->GetVector(std::string(kSecondTexture) + "_ST"));
    }
    // Set whether or not the mask was drawn, hence before the early return.
    if (const auto fog = textures.find(kFogMask); fog != textures.end()) item.mask = fog->second;
    if (drawn.empty()) return;
    // Runs in property name order, so when several properties other than "_MainTex" match, the
    // last one becomes the mask.
    for (const auto& [property, texture] : textures) {
        if (!IsDrawn(texture, drawn)) continue;
        (property == kMainTexture ? item.texture : item.mask) = texture;
    }
}

}  // namespace Engine
