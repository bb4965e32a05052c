/*
 * Writes analytics calls to the log, with every method building its text and handing it to Write,
 * which adds the provider's name and the parameters.
 */
#include "services/analytics/LogAnalyticsProvider.h"

#include "core/logging/Log.h"

namespace Velmoran::Tools {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

std::string LogAnalyticsProvider::LogEvent(std::string_view eventName, const AnalyticsParams& params) {
    Write(eventName, params);
    // An empty answer tells the caller that the event was taken.
    return {};
}

void LogAnalyticsProvider::AppendUserProperty(std::string_view property, const AnalyticsParams& params) {
    Write("user property " + std::string(property), params);
}

std::string LogAnalyticsProvider::LogTutorial(TutorialProgress progress, int step) {
    // A value other than Start or Complete reads as Step.
    const char* kind = progress == TutorialProgress::Start ? "Start" : progress == TutorialProgress::Complete ? "Complete" : "Step";
    Write(std::string("tutorial ") + kind + ' ' + std::to_string(step), {});
    return {};
}

void LogAnalyticsProvider::Write(std::string_view what, const AnalyticsParams& params) const {
    std::string line = "analytics " + name_ + ": " + std::string(what);
    // Without parameters the line ends after the text, with no trailing space.
    if (!params.empty()) line += ' ' + ParamsText(params);
    Log::Trace(LogTag::Statistics, line);
}

}  // namespace Velmoran::Tools
