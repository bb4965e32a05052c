#pragma once
#include "match/flow/LevelContext.h"
#include "match/flow/hints/DirectionWave.h"
#include "match/flow/hints/IDirectionsView.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// Shows which way items fall: on request the cell arrows light as a wave
// from the current sublevel's spawn points along the fall paths, one pass
// every `delay` seconds, each colour item the wave reaches bobbing along its
// fall when it can fall. One wave runs at a time; a new one restarts it.
class DirectionArrows {
public:
    DirectionArrows(LevelContext& level, IDirectionsView& view, float delay = 0.1f)
        : level_(&level), view_(&view), delay_(delay) {}

    void Init(bool showSpawns, bool showDestinations);
    void ShowDirections();
    void StopDirections() { wave_.Stop(); }
    bool IsPlaying() const { return wave_.IsRunning(); }

private:
    Engine::Routine PlayWave();
    void Light(State::Common::PositionInfo pos);

    LevelContext* level_;
    IDirectionsView* view_;
    float delay_;
    Engine::RoutineHandle wave_;
    DirectionWave passes_;
};

}  // namespace Velmoran::Game::Match
