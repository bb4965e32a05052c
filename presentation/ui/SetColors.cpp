/*
 * Applies one colour to a mixed list of components by testing the concrete type of each and using
 * that type's own colour setting.
 */
#include "presentation/ui/SetColors.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Tovask::Helpers {

void SetColors::SetColor(Engine::Color col) {
    for (const auto& ref : ColoringComponetns) {
        // An empty reference gives null, which fails each dynamic_cast below, so the entry is
        // passed over without a separate check.
        Engine::Component* component = ref.Get();
        if (auto* particles = dynamic_cast<Engine::ParticleSystem*>(component)) {
            particles->Configure().startColor = col;
        } else if (auto* line = dynamic_cast<Engine::LineRenderer*>(component)) {
            line->SetStartColor(col);
            line->SetEndColor(col);
        } else if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(component)) {
            sprite->SetColor(col);
        }
    }
}

}  // namespace Tovask::Helpers
