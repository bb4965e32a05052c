#pragma once
#include "platform/render/Renderer.h"

namespace Engine {

// The renderer of a mesh: a skeleton's drawn parts, a fog plane. The
// stand-ins draw nothing of it; it keeps its layer, order and material.
class MeshRenderer : public ClonableComponent<MeshRenderer, Renderer> {};

}  // namespace Engine
