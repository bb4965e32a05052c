#pragma once
#include <vector>

#include "platform/Input.h"

namespace Engine {

// A key going down or up, as a back end reports it.
struct KeyEvent {
    Input::KeyCode key;
    bool down;
};

// Where the engine's input comes from. The runtime asks it once per frame, in
// the input phase, for what happened since the last frame; a window back end
// plugs in here.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual std::vector<KeyEvent> TakeEvents() = 0;
};

// The headless source: it reports nothing of its own. Tests and simulations
// script input with Input::QueueKeyEvent, which every source's frames take in.
class NullInputSource final : public InputSource {
public:
    std::vector<KeyEvent> TakeEvents() override { return {}; }
};

}  // namespace Engine
