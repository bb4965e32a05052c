#pragma once
#include <optional>

#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

// Keeps its step's panel off the board: when the step opens, the panel
// moves to just below the part of the board in play, and no lower than the
// foot of the screen. Without a drawn board it stays where it is.
class TutorPanelClearOfBoard final : public TutorStepHandler {
public:
    // UI units between the board's edge and the panel, and below the panel at the screen's foot.
    static constexpr float Gap = 24;

    void OnStepStart() override;
    void OnStepComplete() override {}

private:
    // The board's lower edge in screen pixels; none without a board on the screen.
    std::optional<float> BoardBottomOnScreen() const;
};

}  // namespace Velmoran::Game::Tutorial
