#include "state/defs/economy/BoosterSetInfo.h"

#include "core/xml/XmlAttributes.h"

namespace Velmoran::State {

BoosterSetInfo& BoosterSetInfo::Load(pugi::xml_node element) {
    Booster = Quenzal::Utils::XmlUtils::GetAttrValue(element, "booster", BoosterName::WITCH_HAT);
    return *this;
}

}  // namespace Velmoran::State
