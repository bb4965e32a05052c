#pragma once
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/utils/DateTime.h"
#include "core/xml/SavedValues.h"
#include "core/xml/XmlError.h"
#include "common/TimeDelta.h"

namespace Quenzal::State::Common {
class OffTimer;
}  // namespace Quenzal::State::Common

// The saved-value rule of core/xml/SavedValues.h on the game clock: times may
// lie at most `aheadSeconds` past the game's now (a clock that went back or a
// tampered save does not leave a time in the future), and spans are whole
// milliseconds in [0, kLongestSavedSpan].
//
//   IsUnlimited = ReadSavedAttr(node, "unlimited", false, "Lives.State");

namespace Velmoran::State {

using Quenzal::Utils::XmlUtils::kSavedCount;
using Quenzal::Utils::XmlUtils::ReadSavedBool;
using Quenzal::Utils::XmlUtils::ReadSavedEnum;
using Quenzal::Utils::XmlUtils::ReadSavedInt;
using Quenzal::Utils::XmlUtils::ReadSavedText;

inline constexpr std::int64_t kSavedTimeToleranceSeconds = 60;
// A scheduled time (the next daily reward, the next day of tasks) is up to a day ahead.
inline constexpr std::int64_t kSavedDayAheadSeconds = 24 * 60 * 60 + kSavedTimeToleranceSeconds;
inline constexpr Quenzal::State::Common::TimeDelta kSavedDay =
    Quenzal::State::Common::TimeDelta::FromMsLong(24LL * 60 * 60 * 1000);
// A year: longer than any period or unlimited span the definitions give.
inline constexpr Quenzal::State::Common::TimeDelta kLongestSavedSpan =
    Quenzal::State::Common::TimeDelta::FromMsLong(366LL * 24 * 60 * 60 * 1000);

Quenzal::Utils::DateTime ReadSavedTime(Quenzal::Utils::XmlUtils::XmlElement node, std::string_view name,
                                       const Quenzal::Utils::DateTime& def, std::string_view record,
                                       std::int64_t aheadSeconds = kSavedTimeToleranceSeconds);
// A time something falls due at (the next reward, the next day of tasks): a
// missing or unreadable one is repaired to the cautious side, a whole
// `period` from now, logged, so a garbled save never makes it due at once.
Quenzal::Utils::DateTime ReadSavedDueTime(Quenzal::Utils::XmlUtils::XmlElement node, std::string_view name,
                                          Quenzal::State::Common::TimeDelta period, std::string_view record,
                                          std::int64_t aheadSeconds = kSavedTimeToleranceSeconds);
Quenzal::State::Common::TimeDelta ReadSavedSpan(Quenzal::Utils::XmlUtils::XmlElement node, std::string_view name,
                                                Quenzal::State::Common::TimeDelta def, std::string_view record);

// An unlimited flag holds only with a running period: a saved "True" whose
// timer has none (missing, zero) is logged and read as false.
bool ReadSavedUnlimited(Quenzal::Utils::XmlUtils::XmlElement node, bool isUnlimited,
                        Quenzal::State::Common::TimeDelta period, std::string_view record);

// The child "unlimited" into `timer`, as ReadSavedTimer reads it. A period
// saved as starting in the future (a clock gone back, a garbled save) starts
// now and lasts at most `longest`, the longest one grant of the definitions
// gives, logged: a repaired time never hands out a fresh long period.
void ReadSavedUnlimitedTimer(Quenzal::Utils::XmlUtils::XmlElement node, Quenzal::State::Common::OffTimer& timer,
                             Quenzal::State::Common::TimeDelta longest, std::string_view record);

// The child `name`'s "start_time" and "delta_time" into `timer`; a missing
// child or attribute keeps the timer's, a broken one too, logged.
void ReadSavedTimer(Quenzal::Utils::XmlUtils::XmlElement node, std::string_view name,
                    Quenzal::State::Common::OffTimer& timer, std::string_view record);

// Within ForEachSavedEntry's read, the definition an entry is saved for: an
// entry the definitions do not hold is dropped, logged. Nothing reads it, and
// carried from save to save it would only grow the document past what can
// be written.
//
//   const TaskInfo& task = DefinitionOf(defs.TaksInfo.Find(id));
template <class Info>
const Info& DefinitionOf(const Info* found) {
    if (!found) throw Quenzal::Utils::XmlUtils::XmlError("not in the definitions");
    return *found;
}

// bool, int (a count: [0, INT_MAX]), std::string, DateTime, TimeDelta and
// named enumerations; ReadSavedInt for another range.
template <class T>
T ReadSavedAttr(Quenzal::Utils::XmlUtils::XmlElement node, std::string_view name, T def, std::string_view record) {
    if constexpr (std::is_same_v<T, bool>)
        return ReadSavedBool(node, name, def, record);
    else if constexpr (std::is_same_v<T, int>)
        return ReadSavedInt(node, name, def, kSavedCount, record);
    else if constexpr (std::is_same_v<T, std::string>)
        return ReadSavedText(node, name, def, record);
    else if constexpr (std::is_same_v<T, Quenzal::Utils::DateTime>)
        return ReadSavedTime(node, name, def, record);
    else if constexpr (std::is_same_v<T, Quenzal::State::Common::TimeDelta>)
        return ReadSavedSpan(node, name, def, record);
    else
        return ReadSavedEnum(node, name, def, record);
}

}  // namespace Velmoran::State
