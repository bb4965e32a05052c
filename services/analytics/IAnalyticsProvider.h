#pragma once
#include <string>
#include <string_view>

#include "core/utils/EnumNames.h"
#include "services/analytics/AnalyticsParams.h"

namespace Velmoran::Tools {

// The analytics services the facade hands its events to, in the order of
// its fan-out (devtodev hears only the tutorial progress).
#define VELMORAN_ANALYTICS_PROVIDERS(X) X(Amplitude, 0) X(Firebase, 1) X(Engine, 2) X(Facebook, 3) X(DevToDev, 4)
QUENZAL_NAMED_ENUM(AnalyticsProviderKind, int, VELMORAN_ANALYTICS_PROVIDERS)

// The tutorial calls of the services that have them.
enum class TutorialProgress { Start, Step, Complete };

// One analytics service as the facade talks to it. The real services lie
// outside the game; a binding (or the logging stand-in) implements this.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    // False while the service is not up: the facade then skips it.
    virtual bool IsReady() const { return true; }
    // The service's answer: empty when it took the event, else the name of
    // its failure.
    virtual std::string LogEvent(std::string_view name, const AnalyticsParams& params) = 0;
    // Appends the parameters to the user property of that name.
    virtual void AppendUserProperty(std::string_view /*name*/, const AnalyticsParams& /*params*/) {}
    // The service's own tutorial call; the answer as for LogEvent.
    virtual std::string LogTutorial(TutorialProgress /*progress*/, int /*step*/) { return {}; }
};

}  // namespace Velmoran::Tools
