#pragma once
#include <string>

#include <pugixml.hpp>

#include "state/defs/conditions/ConditionType.h"

namespace Velmoran::State {

// One condition of an unlock rule: the thing with this id must be in State.
// T is one of LevelState, QuestState, ZoneState, DialogueState, Task::TaskState.
template <class T>
struct Condition {
    std::string Id;
    T State{};
    ConditionType Type = ConditionType::SUFFICIENCY;

    // "id" (default empty), "state" (required: an exact value name or a
    // number), "type" (exact name, default SUFFICIENCY). A missing or unknown
    // state or an unknown type throws: a broken rule stops the definitions load.
    Condition& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
