#include "platform/render/RenderTexture.h"

namespace Engine {

namespace {
unsigned created = 0;  // names stay unique for the process
}

RenderTexture::RenderTexture(int width, int height, int depthBits, Format format)
    : name_("RenderTexture#" + std::to_string(++created)),
      width_(width),
      height_(height),
      depthBits_(depthBits),
      format_(format) {}

}  // namespace Engine
