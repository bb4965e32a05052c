#pragma once
#include <string>

#include <pugixml.hpp>

#include "state/defs/story/CharacterType.h"

namespace Velmoran::State {

// A speaker of the dialogues (element "character" of "characters"), keyed by
// the exact name of its CharacterType.
struct DialogueCharacterInfo {
    std::string Name;  // "name_node": the locale key of the shown name
    CharacterType Character{};

    // An id that names no CharacterType exactly throws: it stops the load.
    explicit DialogueCharacterInfo(const std::string& id);

    DialogueCharacterInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
