#pragma once
#include "core/xml/XmlRecords.h"
#include "state/time/OffTimer.h"

namespace Velmoran::State::FortuneWheel {

// The fortune wheel as the save keeps it: the element "fortune_wheel".
struct State {
    using OffTimer = Quenzal::State::Common::OffTimer;

    OffTimer FreeAvailabilityTimer = OffTimer::Zero();  // child "free_availability_timer"
    OffTimer PaidAvailabilityTimer = OffTimer::Zero();  // child "paid_availability_timer"
    bool WasOpenedByUser = false;  // "was_opened_by_user": since the spin was granted
    bool HasFreeSpin = false;      // "has_free_spin"
    bool HasPaidSpin = false;      // "has_paid_spin"
    bool ForceShow = false;        // "force_show": the window still opens by itself for the free spin

    // A missing timer or flag keeps the new record's, except a missing
    // "force_show", which reads true; a broken value is logged and kept too.
    State& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::FortuneWheel
