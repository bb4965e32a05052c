#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoran::Game::Map {

// Pictures of a zone that fade in from clear when it revives.
class ZonePatchesRevealer : public Engine::ClonableComponent<ZonePatchesRevealer> {
public:
    static constexpr float FADE_SECONDS = 0.5f;

    // Set in the scene.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> patchSprites;

    void FadeInPaches();
    // Each sprite from clear back to its colour.
    static void FadeIn(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& sprites, float seconds);
};

}  // namespace Velmoran::Game::Map
