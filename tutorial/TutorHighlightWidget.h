#pragma once
#include "match/flow/LevelWidget.h"
#include "tutorial/TutorChangeParent.h"

namespace Velmoran::Game::Tutorial {

// Lifts the part of the level's screen marked `Marked` above the step's darkening.
template <Match::LevelWidget::Kind Marked>
class TutorHighlightWidget final : public TutorChangeParent {
protected:
    Engine::GameObject* FindTargetObject() override { return Match::LevelWidget::Find(Marked); }
};

// The level's goals panel, its moves counter and its win-streak powerup dial.
using TutorHighlightLevelGoals = TutorHighlightWidget<Match::LevelWidget::Kind::GoalsPanel>;
using TutorHighlightMovesCounter = TutorHighlightWidget<Match::LevelWidget::Kind::MovesCounter>;
using TutorHighlightPowerupsDial = TutorHighlightWidget<Match::LevelWidget::Kind::PowerupsDial>;

}  // namespace Velmoran::Game::Tutorial
