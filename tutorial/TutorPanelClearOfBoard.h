#pragma once
#include <optional>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

// Keeps its step's panel off the board: when the step opens, the panel
// moves to just below the part of the board in play, no lower than its
// floor; where that leaves it no room, it goes just above the board.
// Without a drawn board it stays where it is.
class TutorPanelClearOfBoard final : public TutorStepHandler {
public:
    // UI units between the board's edge and the panel, and between the panel and its floor.
    static constexpr float Gap = 24;

    // The panel moved (its own object unless configured) and the height, in
    // its parent's UI units from the foot, it keeps above: what the level
    // shows below the board then (the booster buttons, an armed booster's tip).
    void Configure(Engine::GameObject& panel, float floor);
    void OnStepStart() override;
    void OnStepComplete() override {}

private:
    struct BoardEdges {
        float bottom, top;  // screen pixels
    };
    // The lower and upper edges of the board in play; none without a board on the screen.
    std::optional<BoardEdges> BoardOnScreen() const;

    Engine::Ref<Engine::GameObject> panel_;
    float floor_ = 0;
};

}  // namespace Velmoran::Game::Tutorial
