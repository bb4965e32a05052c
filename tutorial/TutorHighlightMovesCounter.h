#pragma once
#include "match/flow/LevelWidget.h"
#include "tutorial/TutorChangeParent.h"

namespace Velmoran::Game::Tutorial {

// Lifts the level's moves counter above the step's darkening.
class TutorHighlightMovesCounter final : public TutorChangeParent {
protected:
    Engine::GameObject* FindTargetObject() override { return Match::LevelWidget::Find(Match::LevelWidget::Kind::MovesCounter); }
};

}  // namespace Velmoran::Game::Tutorial
