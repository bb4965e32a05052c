#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace Tovask::Helpers {

// Tells the renderer's own material where its sprite lies in its texture
// (the vector "_SpriteRect": x, y, width, height in texture pixels), for
// shaders that work in the sprite's own part of an atlas.
class SpriteGetRealUV : public Engine::ClonableComponent<SpriteGetRealUV> {
public:
    static constexpr const char* kSpriteRectProperty = "_SpriteRect";

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(spriteRenderer); }
    void UpdateUV();

protected:
    void OnBegin() override;
};

}  // namespace Tovask::Helpers
