#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

// Moves a part of the level under `parent` (above the step's darkening) for
// the length of a step, keeping where it stands on the screen, and puts it
// back under its own parent when the step completes.
class TutorChangeParent : public TutorStepHandler {
public:
    // Before the first step.
    void Configure(Engine::GameObject& parent) { parent_ = &parent; }

    void OnStepStart() override;
    void OnStepComplete() override;

protected:
    // What the step lifts; null when the level has none.
    virtual Engine::GameObject* FindTargetObject() = 0;

private:
    Engine::Ref<Engine::GameObject> parent_;
    Engine::Ref<Engine::GameObject> targetObject_;
    Engine::Ref<Engine::GameObject> cashedParent_;
    bool hasCachedParent_ = false;
};

}  // namespace Velmoran::Game::Tutorial
