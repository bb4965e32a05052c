#pragma once
#include <cstdint>
#include <optional>

#include "core/utils/DateTime.h"
#include "core/xml/XmlRecords.h"
#include "common/TimeDelta.h"

namespace Quenzal::State {

// What the time controller keeps in the save: the attributes of its element.
struct TimeState {
    // Seconds added to every clock value (debug): "time_cheat_offset".
    std::int32_t TimeCheatOffset = 0;
    // The device's time-zone offset in whole hours, recorded once:
    // "local_offset" and "inited_local_offset".
    std::int32_t LocalOffset = 0;
    bool InitedLocalOffset = false;
    // The device's local date-time of the first save: "install_date".
    std::optional<Utils::DateTime> InstallDate;
    // Accumulated play time: "use_time", in the constant span text.
    Common::TimeDelta UseTime;
    std::int32_t SessionCounter = 1;  // "session_counter"
    std::int32_t RageQuitCount = 0;   // "rage_quit_count"

    // Read by the saved-value rule; the install date defaults to the device's
    // local now and the play time to zero (also when unreadable).
    TimeState& Load(Utils::XmlUtils::XmlElement node);
    void Save(Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Quenzal::State
