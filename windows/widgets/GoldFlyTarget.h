#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Velmoran::Game::UI {

// Where flying gold lands while this widget exists: its pivot, else itself.
class GoldFlyTarget : public Engine::ClonableComponent<GoldFlyTarget> {
public:
    // Set on the template.
    Engine::Ref<Engine::GameObject> pivot;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    Engine::GameObject* FlyTarget() const { return pivot ? pivot.Get() : &Object(); }

protected:
    void OnBegin() override;
    void OnRemoved() override;
};

}  // namespace Velmoran::Game::UI
