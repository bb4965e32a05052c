#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace Tovask::Helpers {

// Drops the empty entries of `_variants`, then gives the sprite renderer of
// its object one of the rest at random, when created.
class SpriteRandomizer : public Engine::ClonableComponent<SpriteRandomizer> {
public:
    std::vector<std::string> _variants;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::SpriteRenderer> renderer_;
};

}  // namespace Tovask::Helpers
