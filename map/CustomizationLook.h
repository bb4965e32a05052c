#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoran::Game::Map {

// The placeholder art's stand-in for a customizable object's animation:
// the picture shows the look the animator's int parameter names (the
// object's own picture for none), and brightens while it previews.
class CustomizationLook : public Engine::ClonableComponent<CustomizationLook> {
public:
    // Set in the scene.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SpriteRenderer> picture;
    std::string variantKey, previewKey;
    std::string plainSprite;
    std::vector<std::string> lookSprites;

protected:
    void OnLateUpdate() override;
};

}  // namespace Velmoran::Game::Map
