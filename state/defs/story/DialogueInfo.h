#pragma once
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"
#include "state/defs/story/DialoguePhraseInfo.h"

namespace Velmoran::State {

// A story dialogue (element "dialogue"); the map opens it once its rule is done.
struct DialogueInfo {
    std::string Id;
    AccesibilityConditionInfo Condition;     // first "condition"
    std::vector<DialoguePhraseInfo> Phrases;  // each "phrase" of the required "phrases"
    float Delay = 0;                          // "delay": seconds from the request to the start
    bool Repeatable = false;                  // "repeat": may be opened again once shown
    bool Custom = false;                      // "custom": opened only when code asks for it

    DialogueInfo() = default;
    explicit DialogueInfo(std::string id) : Id(std::move(id)) {}

    // A dialogue without "phrases" throws: it stops the load.
    DialogueInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
