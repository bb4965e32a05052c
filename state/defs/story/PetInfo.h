#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// A pet's lines and the rule under which it speaks (element "phrases").
struct PetPhrasesInfo {
    AccesibilityConditionInfo PhrasesCondition;  // first "phrases_condition"
    std::vector<std::string> Phrases;            // each "phrase" / required "loc_key"

    PetPhrasesInfo& Load(pugi::xml_node element);
};

// A caged pet of the map (element "pet" of "map_pets").
struct PetInfo {
    std::string Id;                           // "id"
    AccesibilityConditionInfo ShowCondition;  // first "show_condition"
    PetPhrasesInfo PhrasesInfo;               // first "phrases"

    PetInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
