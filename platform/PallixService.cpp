/*
 * Keeps one service for the process, with the stored start-up parameters doubling as its started
 * flag. The server time hangs on a separate flag, so it can be known before the service starts.
 */
#include "platform/PallixService.h"

#include <cmath>

#include "platform/Debug.h"
#include "platform/Time.h"

namespace Pallix {

PallixService& PallixService::getInstance() {
    static PallixService service;
    return service;
}

std::int64_t PallixService::ServerTime() const {
    if (!serverTimeKnown_) return 0;
    // Floor matters before 1970: -0.5 gives -1, where the cast alone would give 0.
    return static_cast<std::int64_t>(std::floor(Engine::Time::UtcNowSeconds()));
}

void PallixService::initWithParams(std::shared_ptr<IPallixServerDataDelegate> loadDelegate,
                                   const PallixServiceParams& params, const PallixExternalSDKParams& external) {
    // A repeated call keeps the first delegate as well as the first parameters, until Reset.
    if (params_) return;
    loadDelegate_ = std::move(loadDelegate);
    params_ = params;
    external_ = external;
    // The keys stay out of the log.
    Engine::Debug::Log(std::string("Publisher SDK started") + (params.Debug ? " (debug)" : ""));
}

void PallixService::checkIntegration(const std::function<void(bool)>& handler) {
    Engine::Debug::Log("Publisher SDK: integration checked");
    if (handler) handler(params_.has_value());
}

void PallixService::DeliverServerData(const std::string& json) {
    // Data arriving before the start is dropped, not held for later.
    if (params_ && loadDelegate_) loadDelegate_->loadServerDataDidFinished(json);
}

}  // namespace Pallix
