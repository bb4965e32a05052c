#pragma once
#include <memory>
#include <string>

namespace Velmoran::State {

class LevelAttemptStats;

// The outcome of one level attempt, made by the level controller.
struct LevelResultInfo {
    std::string Id;                                   // the level id
    bool IsQuit = false;                              // left through the leave window
    float GoalsPercentage = 0.0f;                     // 1.0 when the goals were reached, else 0..1
    std::shared_ptr<LevelAttemptStats> AttemptStats;  // shared with the level controller

    bool IsWon() const { return GoalsPercentage >= 1.0f; }
};

}  // namespace Velmoran::State
