#include "platform/PallixService.h"

#include <cmath>

#include "platform/Time.h"

namespace Pallix {

PallixService& PallixService::getInstance() {
    static PallixService service;
    return service;
}

std::int64_t PallixService::ServerTime() const {
    if (!serverTimeKnown_) return 0;
    return static_cast<std::int64_t>(std::floor(Engine::Time::UtcNowSeconds()));
}

}  // namespace Pallix
