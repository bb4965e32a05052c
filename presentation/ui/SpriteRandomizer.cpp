/*
 * Cleans the variant list and makes one random draw from it when the object is created.
 */
#include "presentation/ui/SpriteRandomizer.h"

#include "platform/GameObject.h"
#include "platform/Random.h"

namespace Tovask::Helpers {

void SpriteRandomizer::OnCreate() {
    ClonableComponent::OnCreate();
    renderer_ = Object().GetComponent<Engine::SpriteRenderer>();
    // Must come before the draw, or an empty name could be picked: of four entries with one empty,
    // three share the draw.
    std::erase_if(_variants, [](const std::string& sprite) { return sprite.empty(); });
    auto* renderer = renderer_.Get();
    if (!renderer || _variants.empty()) return;
    renderer->SetSprite(_variants[Engine::Random::Range(0, static_cast<int>(_variants.size()))]);
}

}  // namespace Tovask::Helpers
