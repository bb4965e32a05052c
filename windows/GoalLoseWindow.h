#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::UI {

// One goal of the out-of-moves window: a check mark over a reached goal's
// icon, the count left under another's.
class GoalLoseWindow : public Engine::ClonableComponent<GoalLoseWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::GameObject> iconPivot;
    Engine::Ref<Engine::GameObject> checkMark;
    Engine::Ref<Engine::Label> countText;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Init(bool achieved, int count);
};

}  // namespace Velmoran::Game::UI
