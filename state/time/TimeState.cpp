#include "state/time/TimeState.h"

#include <string>

#include "core/xml/XmlAttributes.h"
#include "state/time/ConstantSpanText.h"

namespace Quenzal::State {

using Utils::DateTime;
using namespace Utils::XmlUtils;

TimeState& TimeState::Load(XmlElement node) {
    TimeCheatOffset = GetAttrValue(node, "time_cheat_offset", TimeCheatOffset);
    LocalOffset = GetAttrValue(node, "local_offset", LocalOffset);
    InitedLocalOffset = GetAttrValue(node, "inited_local_offset", InitedLocalOffset);
    InstallDate = GetAttrValue(node, "install_date", DateTime::Now());
    UseTime = ConstantSpanText::Parse(GetAttrValue(node, "use_time", "")).value_or(Common::TimeDelta::Zero);
    SessionCounter = GetAttrValue(node, "session_counter", std::int32_t{1});
    RageQuitCount = GetAttrValue(node, "rage_quit_count", std::int32_t{0});
    return *this;
}

void TimeState::Save(XmlElement elem) const {
    AddAttrValue(elem, "time_cheat_offset", TimeCheatOffset);
    AddAttrValue(elem, "local_offset", LocalOffset);
    AddAttrValue(elem, "inited_local_offset", InitedLocalOffset);
    if (InstallDate) AddAttrValue(elem, "install_date", *InstallDate);
    AddAttrValue(elem, "use_time", ConstantSpanText::Format(UseTime));
    AddAttrValue(elem, "session_counter", SessionCounter);
    AddAttrValue(elem, "rage_quit_count", RageQuitCount);
}

}  // namespace Quenzal::State
