#include "state/defs/story/TaskInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

TaskInfo& TaskInfo::Load(pugi::xml_node element) {
    ShowConditions = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_condition");
    CompleteConditions = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "complete_condition");
    return *this;
}

}  // namespace Velmoran::State
