#pragma once
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

// When its step completes, the hints play their direction arrows at once.
class TutorForceShowDirections final : public TutorStepHandler {
public:
    void OnStepStart() override {}
    void OnStepComplete() override;
};

}  // namespace Velmoran::Game::Tutorial
