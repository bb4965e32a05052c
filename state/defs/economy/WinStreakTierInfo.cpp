/*
 * Reads a tier's reward ids and dial size, and provides one shared empty tier.
 */
#include "state/defs/economy/WinStreakTierInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

const WinStreakTierInfo& WinStreakTierInfo::Empty() {
    // Built on the first call, so it is ready even while other static objects are being
    // initialised; callers share it by reference.
    static const WinStreakTierInfo empty;
    return empty;
}

WinStreakTierInfo& WinStreakTierInfo::Load(pugi::xml_node element) {
    Rewadrs = DefsXml::LoadIds(element, "reward");
    DegreesCount = DefsXml::XmlUtils::GetAttrValue(element, "degrees_count", DegreesCount);
    return *this;
}

}  // namespace Velmoran::State
