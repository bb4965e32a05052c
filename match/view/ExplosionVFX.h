#pragma once
#include <functional>

#include "common/PositionInfo.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Match {

// The blast of a rocket or bomb combo: a flash pointing from the combo's
// cell to its partner while the two combine, then the blast over the cells
// it clears, which sends its force wave from the centre. It removes itself
// once its blast has faded.
class ExplosionVFX final : public Engine::Component {
public:
    using PositionInfo = State::Common::PositionInfo;

    float CombiningDuration = 0.3f;
    float ExplodeDuration = 0.5f;
    Engine::Ref<Engine::GameObject> SynergyFx;
    // The blast's pictures, shown when it goes off.
    Engine::Ref<Engine::GameObject> Blast;
    // Called as it goes off, with its centre.
    std::function<void(PositionInfo)> Exploded;

    // Turns the flash toward `combineWith` and starts the effect.
    void Configure(PositionInfo center, PositionInfo combineWith);
    PositionInfo ExplodeCenter() const { return explodeCenter_; }

    void OnExplode();
    void DestroySelf();

private:
    PositionInfo explodeCenter_;
};

}  // namespace Velmoran::Game::Match
