/*
 * Reads a quest's condition; Name is not touched, as the constructor takes it.
 */
#include "state/defs/map/QuestInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

QuestInfo& QuestInfo::Load(pugi::xml_node element) {
    AccessibilityCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "condition");
    return *this;
}

}  // namespace Velmoran::State
