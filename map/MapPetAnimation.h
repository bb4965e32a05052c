#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/SkeletonAnimation.h"

namespace Velmoran::Game::Map {

// A caged pet's skeleton: idles between its idle animations, flies off when
// freed, and plays its click sequence when tapped.
class MapPetAnimation : public Engine::ClonableComponent<MapPetAnimation> {
public:
    enum class ClickAnimations { APPEAR = 0, IDLE = 1, DISAPPEAR = 2 };
    static constexpr float FADE_SECONDS = 0.25f;

    std::string idleKey = "idle_01";
    std::vector<std::string> randomIdleKeys{"idle_02_mashet", "idle_03", "idle_04"};
    std::string flyingKey = "flying";
    std::string flyingIdleKey = "flying_idle";
    const std::map<ClickAnimations, std::string> clickKeys{
        {ClickAnimations::APPEAR, "click_out"}, {ClickAnimations::IDLE, "click_idle"},
        {ClickAnimations::DISAPPEAR, "click_back"}};

    // Set in the scene.
    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;

    // Nothing while its object is not active in the scene. A delay of 0 still waits a frame.
    void Play(const std::string& animation, bool loop, float delay, std::function<void()> callback = {});
    void PlayIdle();
    void PlayFly();
    void PlayClick();
    // Fades the skeleton out.
    void Disable();

private:
    Engine::Routine Sequence(std::string animation, bool loop, float delay, std::function<void()> callback);
    bool PlaysClick() const;

    Engine::RoutineHandle sequence_;
};

}  // namespace Velmoran::Game::Map
