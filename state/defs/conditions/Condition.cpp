/*
 * Reads one condition of an unlock rule, with a single template body for the five state types; T
 * decides which state names are accepted.
 */
#include "state/defs/conditions/Condition.h"

#include "core/xml/XmlAttributes.h"
#include "state/defs/DefsXml.h"
#include "state/defs/level/LevelState.h"
#include "state/defs/map/QuestState.h"
#include "state/defs/map/ZoneState.h"
#include "state/defs/story/DialogueState.h"
#include "state/defs/story/TaskState.h"

namespace Velmoran::State {

template <class T>
Condition<T>& Condition<T>::Load(pugi::xml_node element) {
    Id = DefsXml::XmlUtils::GetAttrValue(element, "id", "");
    State = DefsXml::GetRequiredEnum<T>(element, "state", "state");
    Type = DefsXml::GetOptionalEnum(element, "type", ConditionType::SUFFICIENCY, "condition type");
    return *this;
}

// The body of Load is visible only in this source file, so other files link against these
// instantiations; a further state type needs its own line here.
template struct Condition<LevelState>;
template struct Condition<QuestState>;
template struct Condition<ZoneState>;
template struct Condition<DialogueState>;
template struct Condition<Task::TaskState>;

}  // namespace Velmoran::State
