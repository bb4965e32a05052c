#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "presentation/helpers/AnimHelper.h"
#include "windows/flying/FlyingIcon.h"

namespace Velmoran::Game::UI {

// The stars a paid task costs, flying one after another from the stars
// panel into the task's row along one spiral.
class TasksWindowStars : public Engine::ClonableComponent<TasksWindowStars> {
public:
    static constexpr float STAR_FLIGHT_SPIRAL_ANGLE = 150;  // degrees
    static constexpr float STAR_DELAY_VALUE = 0.25f;        // seconds between two stars
    static constexpr int PATH_POINTS = 24;

    // Set on the template.
    Engine::Ref<FlyingIcon> flyingMapStar;
    // The spiral's radius along the path.
    Tovask::Helpers::AnimHelper::Curve starDistanceCurve = [](float t) { return t; };

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void StarsFlight(int starsCount, Engine::GameObject& source, Engine::GameObject& target);

private:
    Engine::Routine StarsFlightRoutine(int starsCount, Engine::Vec3 from, Engine::Vec3 to);
};

}  // namespace Velmoran::Game::UI
