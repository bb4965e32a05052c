#pragma once
#include "state/common/BoosterName.h"

namespace Velmoran::Game::UI {

// What the level windows read of the player's boosters. The boosters
// controller implements it once it exists (State::Outlet<IBoosterCounts>);
// until then no booster is opened.
class IBoosterCounts {
public:
    virtual ~IBoosterCounts() = default;
    virtual bool IsBoosterOpened(State::BoosterName name) const = 0;
    virtual int GetBoosterCount(State::BoosterName name) const = 0;
    virtual bool IsUnlimitedBooster(State::BoosterName name) const = 0;
    virtual int GetUnlimitedMinutes(State::BoosterName name) const = 0;

    bool HasBooster(State::BoosterName name) const { return GetBoosterCount(name) > 0; }
    // Any of the boosters chosen before a level is opened.
    bool HasOpenedStartupBooster() const;
    static bool IsStartupBooster(State::BoosterName name);
};

// The implementation set up, else the one with no booster opened.
const IBoosterCounts& BoosterCounts();

}  // namespace Velmoran::Game::UI
