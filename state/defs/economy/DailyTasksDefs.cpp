#include "state/defs/economy/DailyTasksDefs.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

DailyTasksDefs& DailyTasksDefs::Load(pugi::xml_node element) {
    ShowCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_condition");
    return *this;
}

}  // namespace Velmoran::State
