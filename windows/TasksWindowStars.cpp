/*
 * Builds one spiral and launches copies of a hidden template star along it, spaced by a routine on
 * this component.
 */
#include "windows/TasksWindowStars.h"


namespace Velmoran::Game::UI {

void TasksWindowStars::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(flyingMapStar); }

void TasksWindowStars::StarsFlight(int starsCount, Engine::GameObject& source, Engine::GameObject& target) {
    // Positions are read here and passed by value, so the routine never touches the source or
    // target objects.
    StartRoutine(StarsFlightRoutine(starsCount, source.Position(), target.Position()));
}

Engine::Routine TasksWindowStars::StarsFlightRoutine(int starsCount, Engine::Vec3 from, Engine::Vec3 to) {
    constexpr float kRadians = STAR_FLIGHT_SPIRAL_ANGLE * 3.14159265f / 180;
    const auto path = Tovask::Helpers::AnimHelper::SpiralPath(
        from, to, PATH_POINTS, starDistanceCurve, [](float t) { return t; }, kRadians, true);
    // Three stars start at 0, 0.25 and 0.5 s; the template is checked again on each pass because
    // it may go during a wait.
    for (int i = 0; i < starsCount; ++i) {
        auto* star = flyingMapStar.Get();
        if (!star) co_return;
        auto copy = Engine::Instantiate(star->Object(), &Object(), from);
        if (auto* icon = copy ? copy->GetComponent<FlyingIcon>() : nullptr) {
            copy->SetActive(true);
            icon->StartFly(path);
        }
        co_await Engine::WaitForSeconds{STAR_DELAY_VALUE};
    }
}

}  // namespace Velmoran::Game::UI
