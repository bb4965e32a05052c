#include "state/defs/economy/TrippleOfferInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

TrippleOfferInfo& TrippleOfferInfo::Load(pugi::xml_node element) {
    ShowCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_condition");
    ShowForceCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_force_condition");
    return *this;
}

}  // namespace Velmoran::State
