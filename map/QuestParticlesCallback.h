#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"

namespace Velmoran::Game::Map {

// Tells its listeners when the particle effect on its object stops.
class QuestParticlesCallback : public Engine::ClonableComponent<QuestParticlesCallback> {
public:
    void AddCompleteListener(std::function<void()> listener) { complete_.push_back(std::move(listener)); }

protected:
    void OnBegin() override;

private:
    void OnParticleSystemStopped();

    std::vector<std::function<void()>> complete_;
};

}  // namespace Velmoran::Game::Map
