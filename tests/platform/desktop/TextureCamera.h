#pragma once
// A camera drawing into a render texture, for the desktop's tests.
#include <memory>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"

namespace Testing {

struct TextureCamera {
    Engine::Camera* camera;
    Engine::SpriteRenderer* leftHalf;  // red, over the left half of what the camera sees
};

// A camera away from the main one (made too), seeing a red plain rectangle
// over the left half of its view, into `texture` (of the screen's shape).
inline TextureCamera MakeTextureCamera(const std::shared_ptr<Engine::RenderTexture>& texture) {
    Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    auto eye = Engine::GameObject::Create("Texture Camera");
    eye->SetPosition({100, 0, -10});
    auto& camera = eye->AddComponent<Engine::Camera>();
    camera.SetMain(false);
    camera.SetTargetTexture(texture);
    auto half = Engine::GameObject::Create("Left half");
    half->SetPosition({100 - 1.40625f, 0, 0});
    auto& sprite = half->AddComponent<Engine::SpriteRenderer>();
    sprite.SetSize({2.8125f, 10});
    sprite.SetColor({1, 0, 0, 1});
    return {&camera, &sprite};
}

}  // namespace Testing
