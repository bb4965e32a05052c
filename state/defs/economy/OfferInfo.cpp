#include "state/defs/economy/OfferInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

ShowConditions& ShowConditions::Load(pugi::xml_node element) {
    AccesibilityConditions = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "accesibility_conditions");
    return *this;
}

OfferInfo& OfferInfo::Load(pugi::xml_node element) {
    ShownConditions = DefsXml::LoadChild<ShowConditions>(element, "show_condition");
    return *this;
}

}  // namespace Velmoran::State
