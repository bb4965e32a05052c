#include "state/SavedAttr.h"

#include "state/time/OffTimer.h"

namespace Velmoran::State {

using Quenzal::State::Common::TimeDelta;
using Quenzal::Utils::DateTime;

DateTime ReadSavedTime(Quenzal::Utils::XmlUtils::XmlElement node, std::string_view name, const DateTime& def,
                       std::string_view record, std::int64_t aheadSeconds) {
    const DateTime latest = Quenzal::State::Common::OffTimer::CurrentTime().AddSeconds(static_cast<double>(aheadSeconds));
    return Quenzal::Utils::XmlUtils::ReadSavedTime(node, name, def, latest, record);
}

TimeDelta ReadSavedSpan(Quenzal::Utils::XmlUtils::XmlElement node, std::string_view name, TimeDelta def,
                        std::string_view record) {
    return TimeDelta::FromMsLong(ReadSavedInt(node, name, def.MsLong(), {0, kLongestSavedSpan.MsLong()}, record));
}

}  // namespace Velmoran::State
