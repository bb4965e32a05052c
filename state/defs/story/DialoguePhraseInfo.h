#pragma once
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "state/defs/story/CharacterType.h"

namespace Velmoran::State {

// One line of a dialogue (element "phrase"): who says it, who listens, and
// the locale key of the text.
struct DialoguePhraseInfo {
    CharacterType Character{};  // "character": an exact name, required
    bool MainCharacterFlip = false;               // "main_character_flip": mirrored, on the other side
    std::optional<CharacterType> OtherCharacter;  // "other_character", any case; none when missing or unknown
    bool OtherCharacterFlip = false;              // "other_character_flip"
    std::string Text;                             // "text_node"

    // A missing or unknown "character" throws: it stops the load.
    DialoguePhraseInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
