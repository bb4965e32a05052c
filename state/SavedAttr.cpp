/*
 * Reads times, spans and timers out of save elements and holds them to the game clock and to the
 * limits the game allows. ReadSavedTime and ReadSavedSpan only supply the bounds and leave parsing
 * to the shared XmlUtils readers. The other functions build on those or weigh one saved value
 * against another, and report under `record` what they replace themselves.
 */
#include "state/SavedAttr.h"

#include "core/utils/TimeUtils.h"
#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlChildren.h"
#include "state/time/OffTimer.h"

namespace Velmoran::State {

using Quenzal::State::Common::TimeDelta;
using Quenzal::Utils::DateTime;

DateTime ReadSavedTime(Quenzal::Utils::XmlUtils::XmlElement node, std::string_view name, const DateTime& def,
                       std::string_view record, std::int64_t aheadSeconds) {
    // The limit is taken afresh from the game clock on each call, so with the default tolerance a
    // time up to 60 seconds ahead of now still counts as valid.
    const DateTime latest = Quenzal::State::Common::OffTimer::CurrentTime().AddSeconds(static_cast<double>(aheadSeconds));
    return Quenzal::Utils::XmlUtils::ReadSavedTime(node, name, def, latest, record);
}

DateTime ReadSavedDueTime(Quenzal::Utils::XmlUtils::XmlElement node, std::string_view name, TimeDelta period,
                          std::string_view record, std::int64_t aheadSeconds) {
    const DateTime cautious = Quenzal::State::Common::OffTimer::CurrentTime().AddTicks(period.Span().count());
    // A present attribute goes through the usual check with `cautious` as its fallback; only a
    // missing one is reported here.
    if (node.attribute(std::string(name).c_str()))
        return ReadSavedTime(node, name, cautious, record, aheadSeconds);
    Quenzal::Utils::XmlUtils::SavedValuesDetail::Report(
        node, name, "", "missing",
        std::to_string(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(cautious)), record);
    return cautious;
}

bool ReadSavedUnlimited(Quenzal::Utils::XmlUtils::XmlElement node, bool isUnlimited, TimeDelta period,
                        std::string_view record) {
    // `period` must already be loaded by the caller. True with 0 ms turns into false, true with 1
    // ms stays, and false passes through unreported.
    if (!isUnlimited || period.MsLong() > 0) return isUnlimited;
    Quenzal::Utils::XmlUtils::SavedValuesDetail::Report(node, "unlimited", node.attribute("unlimited").value(),
                                                        "no running period", "False", record);
    return false;
}

TimeDelta ReadSavedSpan(Quenzal::Utils::XmlUtils::XmlElement node, std::string_view name, TimeDelta def,
                        std::string_view record) {
    // The upper bound is 366 days, 31,622,400,000 ms, which needs more than 32 bits.
    return TimeDelta::FromMsLong(ReadSavedInt(node, name, def.MsLong(), {0, kLongestSavedSpan.MsLong()}, record));
}

void ReadSavedUnlimitedTimer(Quenzal::Utils::XmlUtils::XmlElement node, Quenzal::State::Common::OffTimer& timer,
                             TimeDelta longest, std::string_view record) {
    const Quenzal::Utils::XmlUtils::XmlElement child = Quenzal::Utils::XmlUtils::SelectSingleNode(node, "unlimited");
    if (!child) return;
    DateTime savedStart;
    // Read straight from the attribute, because the check below compares it with the start the
    // timer holds after Load.
    const bool readable = Quenzal::Utils::XmlUtils::TryGetAttrValue(child, "start_time", savedStart);
    timer.Load(child);
    // Only a start that Load pulled back to an earlier time, together with a period above
    // `longest`, is cut: with a limit of 3,600,000 ms, a saved 7,200,000 becomes 3,600,000, while
    // exactly 3,600,000 stays.
    if (!readable || savedStart <= timer.StartTime || timer.DeltaTime <= longest) return;
    Quenzal::Utils::XmlUtils::SavedValuesDetail::Report(child, "delta_time", child.attribute("delta_time").value(),
                                                        "a period saved to start in the future",
                                                        std::to_string(longest.MsLong()), record);
    timer.DeltaTime = longest;
}

void ReadSavedTimer(Quenzal::Utils::XmlUtils::XmlElement node, std::string_view name,
                    Quenzal::State::Common::OffTimer& timer, std::string_view record) {
    const Quenzal::Utils::XmlUtils::XmlElement child = Quenzal::Utils::XmlUtils::SelectSingleNode(node, name);
    if (!child) return;
    // The timer's present values serve as defaults, so one broken attribute does not cost the
    // other.
    timer.StartTime = ReadSavedAttr(child, "start_time", timer.StartTime, record);
    timer.DeltaTime = ReadSavedAttr(child, "delta_time", timer.DeltaTime, record);
}

}  // namespace Velmoran::State
