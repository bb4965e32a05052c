#pragma once
#include <string_view>

namespace Velmoran::State {

// The analytics events the game state reports; the analytics layer sets the
// implementation (Outlet<IAnalytics>).
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Gold won or spent: the hard-currency amount and where it went ("win" for a
    // level's reward, "lives" for a bought refill).
    virtual void GoldFlow(int amount, std::string_view source) = 0;
};

}  // namespace Velmoran::State
