#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/IPallixServerDataDelegate.h"
#include "platform/PallixServiceParams.h"

namespace Pallix {

// Stand-in for the publisher's game-services SDK: it takes its start-up
// parameters and answers the server time. The real service learns the time
// and its server data from its server some while after it starts; this one
// learns the time when told so (SetServerTimeKnown) and then answers the
// engine's UTC clock, so tests script the server time through the virtual
// clock, and hands server data to its delegate when given some
// (DeliverServerData). Main thread only.
class PallixService {
public:
    static PallixService& getInstance();

    PallixService(const PallixService&) = delete;
    PallixService& operator=(const PallixService&) = delete;

    // Whole seconds since 1970-01-01 00:00 UTC, rounded down; 0 while the
    // service does not know the time.
    std::int64_t ServerTime() const;

    // Starts the service once; a second call is ignored. The delegate hears
    // the server data.
    void initWithParams(std::shared_ptr<IPallixServerDataDelegate> loadDelegate, const PallixServiceParams& params,
                        const PallixExternalSDKParams& external);
    // Checks the SDK's set-up (logged); `handler`, when given, hears whether it is sound.
    void checkIntegration(const std::function<void(bool)>& handler);
    // The server's data reaching the started service.
    void DeliverServerData(const std::string& json);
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
        loadDelegate_.reset();
    }

private:
    PallixService() = default;

    bool serverTimeKnown_ = false;
    std::optional<PallixServiceParams> params_;
    std::optional<PallixExternalSDKParams> external_;
    std::shared_ptr<IPallixServerDataDelegate> loadDelegate_;
};

}  // namespace Pallix
