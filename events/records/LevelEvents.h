#pragma once
#include <cstdint>
#include <string>

#include "common/BoosterName.h"

// The course of one level: start, sublevels, goals, end and win, in-level
// boosters and in-level tutorials. Indices count from 0.
namespace Tovask::Events {

// The level's start-up has finished; input is unlocked right after.
struct Level_Started {};

// The level has ended, before any result is taken.
struct Level_Completed {
    const bool Win;  // all goals reached; false when no moves are left
};

// A won result has been recorded and its save batch closed.
struct Level_Win {};

// A goal's panel counter now stands at 0 (again, when lowered further).
struct Level_GoalCompleted {
    const std::string GoalId;
};

struct Level_SublevelStarted {
    const int32_t SublevelInd;  // the sublevel now in play
};

// Never fired for the last sublevel.
struct Level_SublevelCompleted {
    const int32_t SublevelInd;  // the sublevel just finished
};

// The player selected an in-level booster.
struct Level_InLevelBoosterActivated {
    const Velmoran::State::BoosterName BoosterName;
};

// The selected booster was deselected.
struct Level_InLevelBoosterDeactivated {
    const Velmoran::State::BoosterName BoosterName;
};

// The selected booster was applied to the board and taken from the inventory.
struct Level_InLevelBoosterUsed {
    const Velmoran::State::BoosterName BoosterName;
};

struct Level_TutorialStarted {
    const std::string TutorId;
};

struct Level_TutorialCompleted {
    const std::string TutorId;
};

// A tutorial step's panel opened.
struct Level_TutorStepStarted {
    const std::string TutorId;
    const int32_t StepInd;
};

// A tutorial step's panel closed, before the tutorial may advance.
struct Level_TutorStepCompleted {
    const std::string TutorId;
    const int32_t StepInd;
};

}  // namespace Tovask::Events
