#include "match/flow/FlowWaits.h"

#include "core/logging/Log.h"
#include "platform/Time.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

Engine::Routine WaitSeconds(float seconds) {
    if (seconds > 0.0f) co_await Engine::WaitForSeconds{seconds};
}

Engine::Routine WaitUntilOrTimeout(std::function<bool()> condition, float timeout, std::string what) {
    if (condition()) co_return;
    const double deadline = Engine::Time::TimeSinceStart() + timeout;
    co_await Engine::WaitUntil{[&] { return condition() || Engine::Time::TimeSinceStart() >= deadline; }};
    if (!condition()) Log::TraceError(LogTag::Match, what + " timed out");
}

}  // namespace Velmoran::Game::Match
