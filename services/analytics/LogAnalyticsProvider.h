#pragma once
#include <string>
#include <string_view>

#include "services/analytics/IAnalyticsProvider.h"

namespace Velmoran::Tools {

// The stand-in for an analytics service that is not part of this game: it
// takes every event and writes it as one log line with the tag Statistics,
//
//   "analytics firebase: gold_flow level=level_001_01 amount=30 source=win current_value=1030"
//
// the provider's name, the event's name and its parameters in order
// ("name=value", integers in decimal, a source by its name). Tutorial calls
// read "analytics devtodev: tutorial Step 3". It is always ready.
class LogAnalyticsProvider final : public IAnalyticsProvider {
public:
    explicit LogAnalyticsProvider(std::string name) : name_(std::move(name)) {}

    std::string LogEvent(std::string_view eventName, const AnalyticsParams& params) override;
    void AppendUserProperty(std::string_view property, const AnalyticsParams& params) override;
    std::string LogTutorial(TutorialProgress progress, int step) override;

private:
    void Write(std::string_view what, const AnalyticsParams& params) const;

    std::string name_;
};

}  // namespace Velmoran::Tools
