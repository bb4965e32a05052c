#pragma once
#include "match/flow/LevelWidget.h"
#include "tutorial/TutorChangeParent.h"

namespace Velmoran::Game::Tutorial {

// Lifts the level's goals panel above the step's darkening.
class TutorHighlightLevelGoals final : public TutorChangeParent {
protected:
    Engine::GameObject* FindTargetObject() override { return Match::LevelWidget::Find(Match::LevelWidget::Kind::GoalsPanel); }
};

}  // namespace Velmoran::Game::Tutorial
