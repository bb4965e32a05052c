#pragma once
#include "platform/CanvasGroup.h"
#include "platform/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/ui/GraphicAnimation.h"

namespace Tovask::Helpers {

// Shows the frames on the sprite renderer of its object; with a canvas group
// set, the renderer follows the group's alpha every frame.
class SpriteRendererAnimation : public Engine::ClonableComponent<SpriteRendererAnimation, GraphicAnimation> {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(canvasGroup); }
    void SetSprite(const std::string& sprite) override;

protected:
    void OnUpdate() override;

private:
    Engine::SpriteRenderer* Renderer();

    Engine::Ref<Engine::SpriteRenderer> renderer_;
};

}  // namespace Tovask::Helpers
