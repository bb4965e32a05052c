#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/Color.h"

namespace Tovask::Helpers {

// Colours a list of components at once, from animation or UI events:
// particle systems (their start colour), line renderers (both ends) and
// sprite renderers; other components are skipped.
class SetColors : public Engine::ClonableComponent<SetColors> {
public:
    std::vector<Engine::Ref<Engine::Component>> ColoringComponetns;

    void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(ColoringComponetns); }
    void SetColor(Engine::Color col);
};

}  // namespace Tovask::Helpers
