/*
 * Judges gestures against a tutorial step's forced cell and the direction named in its options. A
 * step without a forced cell lets everything pass; with one, a missing direction shuts out swipes
 * and leaves the double tap open. No state is kept between calls.
 */
#include "match/flow/input/TutorialGate.h"

#include "core/logging/Log.h"
#include "core/utils/EnumNames.h"
#include "match/model/DirectionExtensions.h"

namespace Velmoran::Game::Match::TutorialGate {

std::optional<Direction> GetForcedDirection(const ITutorialStep& step) {
    return GetStepDirection(step, "forced_hint_direction");
}

std::optional<Direction> GetStepDirection(const ITutorialStep& step, std::string_view name) {
    const std::optional<std::string> option = step.TryGetStepOption(name);
    if (!option) return std::nullopt;
    const auto direction = Quenzal::Utils::EnumFromName<Direction>(*option);
    if (!direction)
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Match,
                                        std::string(name) + " '" + *option + "' is no direction: none is forced");
    return direction;
}

bool AllowsSwipe(const ITutorialStep& step, State::Common::PositionInfo pos, Direction dir) {
    const auto hint = step.ForcedHint();
    if (!hint) return true;
    const auto forced = GetForcedDirection(step);
    if (!forced) return false;
    // The forced swap has two ends. With the hint on h and direction d, swiping d from h passes,
    // and so does the reverse of d from h plus d's offset.
    const auto other = *hint + DirectionExtensions::GetOffset(*forced);
    return (pos == *hint && dir == *forced) || (pos == other && dir == DirectionExtensions::Reverse(*forced));
}

bool AllowsDoubleTap(const ITutorialStep& step, State::Common::PositionInfo pos) {
    const auto hint = step.ForcedHint();
    if (!hint) return true;
    if (GetForcedDirection(step)) return false;
    return pos == *hint;
}

}  // namespace Velmoran::Game::Match::TutorialGate
