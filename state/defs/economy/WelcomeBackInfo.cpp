#include "state/defs/economy/WelcomeBackInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

WelcomeBackInfo& WelcomeBackInfo::Load(pugi::xml_node element) {
    Condition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "condition");
    return *this;
}

}  // namespace Velmoran::State
