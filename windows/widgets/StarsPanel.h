#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Velmoran::Game::UI {

// The scene's stars counter; stars fly to its pivot, else to the panel.
class StarsPanel : public Engine::ClonableComponent<StarsPanel> {
public:
    // Set on the template.
    Engine::Ref<Engine::GameObject> pivot;

    void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(pivot); }
    Engine::GameObject* Pivot() const { return pivot ? pivot.Get() : &Object(); }
};

}  // namespace Velmoran::Game::UI
