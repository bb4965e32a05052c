#pragma once

namespace Velmoran::State {

// The ad-mediation service as the ads controller asks it; the services layer
// sets the implementation (Outlet<IAdService>). Without one no video is
// ever available and the offerwall has credited nothing.
class IAdService {
public:
    virtual ~IAdService() = default;
    // Starts the service; asked after every load of the ads state.
    virtual void Init() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // The highest credit total the offerwall reported in this run.
    virtual int OfferwallTotalCredits() const = 0;
};

}  // namespace Velmoran::State
