#pragma once
#include "platform/Component.h"

namespace Velmoran::Game::Tutorial {

// What a level tutorial does at a step: the runner calls each handler on its
// own object at every step, then those on the open step's panel.
class TutorStepHandler : public Engine::Component {
public:
    virtual void OnStepStart() = 0;
    virtual void OnStepComplete() = 0;
};

}  // namespace Velmoran::Game::Tutorial
