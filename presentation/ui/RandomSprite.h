#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace Tovask::Helpers {

// Gives the sprite renderer of its object one of `_variants` at random when created.
class RandomSprite : public Engine::ClonableComponent<RandomSprite> {
public:
    std::vector<std::string> _variants;

protected:
    void OnCreate() override;
};

}  // namespace Tovask::Helpers
