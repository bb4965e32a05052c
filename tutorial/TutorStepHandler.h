#pragma once
#include "match/flow/LevelStarter.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Tutorial {

// What a level tutorial does at a step: the runner calls each handler on its
// own object at every step, then those on the open step's panel, after
// handing it the level the tutorial runs in.
class TutorStepHandler : public Engine::Component {
public:
    virtual void OnStepStart() = 0;
    virtual void OnStepComplete() = 0;

    void RunIn(Match::LevelStarter* level) { level_ = level; }

protected:
    // The level the step runs in; null before the runner first calls or once the level is gone.
    Match::LevelStarter* Level() const { return level_.Get(); }

private:
    Engine::Ref<Match::LevelStarter> level_;
};

}  // namespace Velmoran::Game::Tutorial
