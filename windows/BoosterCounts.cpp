/*
 * Answers questions about boosters even while no implementation is set in the outlet: a shared
 * fallback object then stands in and reports nothing opened and nothing in stock. Callers
 * therefore get a usable reference from BoosterCounts() at any time.
 */
#include "windows/BoosterCounts.h"

#include "state/links/Outlet.h"

namespace Velmoran::Game::UI {

using State::BoosterName;

namespace {

class NoBoosters final : public IBoosterCounts {
public:
    bool IsBoosterOpened(BoosterName) const override { return false; }
    int GetBoosterCount(BoosterName) const override { return 0; }
    bool IsUnlimitedBooster(BoosterName) const override { return false; }
    int GetUnlimitedMinutes(BoosterName) const override { return 0; }
};

}  // namespace

bool IBoosterCounts::IsStartupBooster(BoosterName name) {
    return name == BoosterName::STARTUP_BOMB || name == BoosterName::STARTUP_ROCKET ||
           name == BoosterName::STARTUP_SUPER_ROCKET || name == BoosterName::STARTUP_LAMP;
}

// The four names repeat those in IsStartupBooster, so a new start-up booster has to be added in
// both places.
bool IBoosterCounts::HasOpenedStartupBooster() const {
    for (BoosterName name : {BoosterName::STARTUP_BOMB, BoosterName::STARTUP_ROCKET, BoosterName::STARTUP_SUPER_ROCKET,
                             BoosterName::STARTUP_LAMP})
        if (IsBoosterOpened(name)) return true;
    return false;
}

// The outlet is asked on each call; a reference kept by the caller would stay on the fallback
// after an implementation is set.
const IBoosterCounts& BoosterCounts() {
    static const NoBoosters none;
    const IBoosterCounts* set = State::Outlet<IBoosterCounts>::Get();
    return set ? *set : none;
}

}  // namespace Velmoran::Game::UI
