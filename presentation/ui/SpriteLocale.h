#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/SystemLanguage.h"

namespace Velmoran::Tools {

// Picks its object's picture by the game's language on its first frame: the
// last entry of that language, else the last English one.
class SpriteLocale : public Engine::ClonableComponent<SpriteLocale> {
public:
    struct SpriteSettings {
        Engine::SystemLanguage LangKey;
        std::string SpriteValue;
    };

    std::vector<SpriteSettings> spriteSettings;

protected:
    void OnBegin() override;
};

}  // namespace Velmoran::Tools
