#pragma once
#include <optional>
#include <string_view>

#include "match/flow/input/ITutorialStep.h"
#include "common/PositionInfo.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match::TutorialGate {

// The direction of the step's forced move: its "forced_hint_direction"
// option read as a direction name in either case; none when the option is
// missing or names no direction.
std::optional<Direction> GetForcedDirection(const ITutorialStep& step);
// The direction named by the step's `option` in any letter case; none when
// the option is missing or names no direction (logged).
std::optional<Direction> GetStepDirection(const ITutorialStep& step, std::string_view option);

// Without a forced cell every swipe passes. With one, only the forced swap
// passes, made from either of its two cells; without a forced direction no
// swipe does.
bool AllowsSwipe(const ITutorialStep& step, State::Common::PositionInfo pos, Direction dir);

// Without a forced cell every double tap passes. With one, only a double
// tap on that cell passes, and only when the step forces no direction.
bool AllowsDoubleTap(const ITutorialStep& step, State::Common::PositionInfo pos);

}  // namespace Velmoran::Game::Match::TutorialGate
