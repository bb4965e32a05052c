#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::Match {

// Marks a part of the level's screen that a tutorial step or a window over
// the level lifts above its darkening, so they find it without knowing who
// built it.
class LevelWidget final : public Engine::Component {
public:
    enum class Kind { GoalsPanel, MovesCounter, PowerupsDial, Mascot };

    void Configure(Kind kind) { kind_ = kind; }

    // The object marked `kind` in the loaded scenes; null when there is none.
    static Engine::GameObject* Find(Kind kind);

private:
    Kind kind_ = Kind::GoalsPanel;
};

}  // namespace Velmoran::Game::Match
