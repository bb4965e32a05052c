#pragma once
#include <memory>
#include <vector>

#include "services/analytics/GameAnalytics.h"
#include "services/analytics/LogAnalyticsProvider.h"

namespace Velmoran::Tools {

// The outside services as this build has them, set up for the life of the
// game: every analytics provider is the logging stand-in, and the game
// state's analytics outlets go to the analytics facade. Taken away again
// when it ends.
class GameServices {
public:
    GameServices();
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

private:
    std::vector<std::unique_ptr<LogAnalyticsProvider>> providers_;
    GameAnalytics analytics_;
};

}  // namespace Velmoran::Tools
