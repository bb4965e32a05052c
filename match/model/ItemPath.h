#pragma once
#include <vector>

#include "match/model/PathStepKind.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

struct PathStep {
    PathStepKind Kind = PathStepKind::Fall;
    State::Common::PositionInfo From;
    State::Common::PositionInfo To;
    friend bool operator==(const PathStep&, const PathStep&) = default;
};

// The moves the model made with one item since it was last animated, for
// the view to play.
struct ItemPath {
    std::vector<PathStep> Steps;
    float StartDelay = 0.0f;  // seconds before the first step
    int DelayPoints = 0;      // step durations to wait on top of StartDelay

    // Step durations the path takes to play, its waiting ones included.
    int PointsCount() const { return DelayPoints + static_cast<int>(Steps.size()); }

    void Clear() {
        Steps.clear();
        StartDelay = 0.0f;
        DelayPoints = 0;
    }
};

}  // namespace Velmoran::Game::Match
