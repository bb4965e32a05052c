#pragma once
#include <cstdint>
#include <optional>

#include "platform/PallixServiceParams.h"

namespace Pallix {

// Stand-in for the publisher's game-services SDK: it takes its start-up
// parameters and answers the server time. The real service learns the time from
// its server some while after it starts; this one learns it when told so
// (SetServerTimeKnown) and then answers the engine's UTC clock, so tests
// script the server time through the virtual clock. Main thread only.
class PallixService {
public:
    static PallixService& getInstance();

    PallixService(const PallixService&) = delete;
    PallixService& operator=(const PallixService&) = delete;

    // Whole seconds since 1970-01-01 00:00 UTC, rounded down; 0 while the
    // service does not know the time.
    std::int64_t ServerTime() const;

    // Starts the service once; a second call is ignored.
    void initWithParams(const PallixServiceParams& params, const PallixExternalSDKParams& external);
    // What it was started with; none before.
    const std::optional<PallixServiceParams>& StartedWith() const { return params_; }
    const std::optional<PallixExternalSDKParams>& ExternalStartedWith() const { return external_; }

    bool IsServerTimeKnown() const { return serverTimeKnown_; }
    void SetServerTimeKnown(bool known) { serverTimeKnown_ = known; }

    // Back to a service that does not know the time (between tests).
    void Reset() {
        serverTimeKnown_ = false;
        params_.reset();
        external_.reset();
    }

private:
    PallixService() = default;

    bool serverTimeKnown_ = false;
    std::optional<PallixServiceParams> params_;
    std::optional<PallixExternalSDKParams> external_;
};

}  // namespace Pallix
