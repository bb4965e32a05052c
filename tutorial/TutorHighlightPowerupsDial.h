#pragma once
#include "match/flow/LevelWidget.h"
#include "tutorial/TutorChangeParent.h"

namespace Velmoran::Game::Tutorial {

// Lifts the level's win-streak powerup dial above the step's darkening.
class TutorHighlightPowerupsDial final : public TutorChangeParent {
protected:
    Engine::GameObject* FindTargetObject() override { return Match::LevelWidget::Find(Match::LevelWidget::Kind::PowerupsDial); }
};

}  // namespace Velmoran::Game::Tutorial
