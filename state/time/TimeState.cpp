/*
 * Moves the time controller's values between TimeState and the attributes of one XML element. Load
 * gives each field either the value read or its fallback, and Save writes the same attribute names
 * back. Play time takes its own path through ReadUseTime, because it is kept as span text and has
 * to be parsed and checked.
 */
#include "state/time/TimeState.h"

#include <string>

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"
#include "state/time/ConstantSpanText.h"

namespace Quenzal::State {

using Utils::DateTime;
using namespace Utils::XmlUtils;

namespace {

// Play time in the constant span text, never negative; zero when missing or
// unreadable, the latter logged.
Common::TimeDelta ReadUseTime(XmlElement node, std::string_view record) {
    constexpr std::string_view zero = "00:00:00";
    const auto text = SavedValuesDetail::TextOf(node, "use_time", zero, record);
    if (!text) return Common::TimeDelta::Zero;
    const auto span = ConstantSpanText::Parse(*text);
    if (!span) {
        SavedValuesDetail::Report(node, "use_time", *text, "not a time span", zero, record);
        return Common::TimeDelta::Zero;
    }
    // A span with a minus sign can parse well, so the sign needs its own test after the parse.
    if (span->MsLong() < 0) {
        SavedValuesDetail::Report(node, "use_time", *text, "negative", zero, record);
        return Common::TimeDelta::Zero;
    }
    return *span;
}

}  // namespace

TimeState& TimeState::Load(XmlElement node) {
    using namespace Velmoran::State;
    constexpr std::string_view record = "TimeState";
    // Local clocks run up to 14 hours ahead of the game's UTC clock.
    constexpr std::int64_t localAhead = 14 * 60 * 60 + kSavedTimeToleranceSeconds;
    TimeCheatOffset = ReadSavedInt(node, "time_cheat_offset", 0, {INT_MIN, INT_MAX}, record);
    LocalOffset = ReadSavedInt(node, "local_offset", 0, {-14, 14}, record);
    InitedLocalOffset = ReadSavedAttr(node, "inited_local_offset", false, record);
    // At 10:00 UTC a device at UTC+14 shows 00:00 of the next day, 50400 seconds ahead, so the
    // limit has to allow that much plus the usual tolerance.
    InstallDate = Velmoran::State::ReadSavedTime(node, "install_date", DateTime::Now(), record, localAhead);
    UseTime = ReadUseTime(node, record);
    SessionCounter = ReadSavedAttr(node, "session_counter", 1, record);
    RageQuitCount = ReadSavedAttr(node, "rage_quit_count", 0, record);
    return *this;
}

void TimeState::Save(XmlElement elem) const {
    AddAttrValue(elem, "time_cheat_offset", TimeCheatOffset);
    AddAttrValue(elem, "local_offset", LocalOffset);
    AddAttrValue(elem, "inited_local_offset", InitedLocalOffset);
    // With no date the attribute is left out, and the next Load then takes its own local now.
    if (InstallDate) AddAttrValue(elem, "install_date", *InstallDate);
    AddAttrValue(elem, "use_time", ConstantSpanText::Format(UseTime));
    AddAttrValue(elem, "session_counter", SessionCounter);
    AddAttrValue(elem, "rage_quit_count", RageQuitCount);
}

}  // namespace Quenzal::State
