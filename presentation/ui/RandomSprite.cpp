/*
 * Draws one sprite when the object is created and leaves the renderer as it was if there are no
 * variants.
 */
#include "presentation/ui/RandomSprite.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace Tovask::Helpers {

void RandomSprite::OnCreate() {
    ClonableComponent::OnCreate();
    auto* renderer = Object().GetComponent<Engine::SpriteRenderer>();
    if (!renderer || _variants.empty()) return;
    // Relies on Range() leaving out its upper bound: three variants give 0 to 2.
    renderer->SetSprite(_variants[Engine::Random::Range(0, static_cast<int>(_variants.size()))]);
}

}  // namespace Tovask::Helpers
