#pragma once
#include <memory>
#include <string>

#include "match/flow/LevelStarter.h"
#include "match/flow/input/ITutorialStep.h"

namespace Velmoran::Game::Tutorial {

// Adds to the level scene being built a runner, with a panel per step, for
// every tutorial that the definitions give the current level, in the level
// that `level` starts; returns what the level's touches, hints and start
// read of the running step.
std::shared_ptr<Match::ITutorialStep> AddLevelTutorials(Match::LevelStarter& level);

// The localisation key of a step panel's text.
std::string StepTextKey(const std::string& tutorId, int stepIndex);

}  // namespace Velmoran::Game::Tutorial
