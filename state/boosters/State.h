#pragma once
#include <string>

#include "core/xml/XmlDicts.h"
#include "core/xml/XmlRecords.h"
#include "common/BoosterName.h"
#include "state/time/OffTimer.h"

namespace Velmoran::State::Boosters {

// One booster as the save keeps it (a "booster" child of "boosters", its id the
// booster's lower-case name). The stored count stays while an unlimited period
// runs, and is the count again once it ends.
struct BoosterState {
    BoosterName Name = BoosterName::WITCH_HAT;  // from the id; meaningless for an id no booster has
    int Count = 0;                              // "count"
    bool Opened = false;                        // "opened"
    bool IsUnlimited = false;                   // "unlimited"
    // Child "unlimited": the period's start and length; a zero length never ends.
    Quenzal::State::Common::OffTimer UnlimitedTimer = Quenzal::State::Common::OffTimer::Zero();

    // Whatever is missing keeps its current value. `longestGrant` bounds an
    // unlimited period saved in the future.
    BoosterState& Load(Quenzal::Utils::XmlUtils::XmlElement node, Quenzal::State::Common::TimeDelta longestGrant);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

// The element "boosters": the states by id, in id order.
struct State {
    Quenzal::Utils::XmlUtils::XmlDict<BoosterState> BoosterStates;  // each "booster"
    bool EarlyAccessEnabled = false;                                // "early_access", only carried along

    // A "booster" child without an id or a booster's name is dropped, logged.
    State& Load(Quenzal::Utils::XmlUtils::XmlElement node, Quenzal::State::Common::TimeDelta longestGrant);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Boosters
