#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "state/defs/story/DialogueInfo.h"

namespace Velmoran::Game::Map {

// The map's story dialogue panel: opens a dialogue and ends once it has
// been shown. Asked with `custom` false, a custom dialogue opens nothing.
class DialogueHolder : public Engine::Component {
public:
    virtual Engine::Routine OpenDialogue(const State::DialogueInfo& dialogue, bool custom) = 0;
    // Starts the dialogue without waiting; `onClose` runs once it has closed. False when it cannot start.
    virtual bool TryStartDialogue(const State::DialogueInfo& dialogue, bool custom, std::function<void()> onClose) = 0;
};

}  // namespace Velmoran::Game::Map
