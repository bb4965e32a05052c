#include "state/defs/economy/WinStreakInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

WinStreakInfo& WinStreakInfo::Load(pugi::xml_node element) {
    ActivateCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "activate_condition");
    return *this;
}

}  // namespace Velmoran::State
