#pragma once
#include <vector>

#include "platform/render/DrawList.h"

namespace Engine {

// What an item's material makes of it when drawn, by the properties the
// back ends read:
// - a number "_Fill" fills the picture around its centre to that amount, in
//   place of the item's own fill;
// - a texture "_SecondTex" makes it the hole material: the rectangles that
//   "_MainTex_ST" and "_SecondTex_ST" (scale x, y, offset x, y) stretch the
//   two hole textures over are cut out of it (a scale of 0 cuts nothing);
// - a texture that names one of the render textures drawn this frame
//   (`drawn`) is drawn in place of the sprite as "_MainTex", and under any
//   other name is the mask the item is drawn through;
// - a texture "_RT_fog_mask" makes it the fog material: it is always drawn
//   through that mask, and shows nothing while the mask is not drawn (a
//   mask that no camera draws is clear).
void ApplyMaterialLook(DrawItem& item, const std::vector<TextureDraw>& drawn);

}  // namespace Engine
