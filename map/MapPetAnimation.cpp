/*
 * Plays the pet's animations one at a time on track 0 of the skeleton. Each Play stops the
 * sequence before it and starts a new one, which waits, sets the animation, waits out its length
 * and then calls back. PlayIdle, PlayFly and PlayClick build longer chains from those callbacks,
 * so a sequence stopped midway also ends its chain.
 */
#include "map/MapPetAnimation.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/tween/SpriteTweens.h"
#include "platform/tween/Tween.h"

namespace Velmoran::Game::Map {

namespace {

// Out of a hundred draws, this many and more play the plain idle.
constexpr int kPlainIdleFrom = 55;

}  // namespace

void MapPetAnimation::Play(const std::string& animation, bool loop, float delay, std::function<void()> callback) {
    if (!Object().ActiveInHierarchy()) return;
    sequence_.Stop();
    sequence_ = StartRoutine(Sequence(animation, loop, delay, std::move(callback)));
}

Engine::Routine MapPetAnimation::Sequence(std::string animation, bool loop, float delay,
                                          std::function<void()> callback) {
    if (delay > 0) co_await Engine::WaitForSeconds{delay};
    else co_await Engine::NextFrame{};
    auto* skeleton = skeletonAnimation.Get();
    if (!skeleton) co_return;
    skeleton->SetAnimation(0, animation, loop);
    // One length is waited even for a looping animation, so the callback comes once, after the
    // first round.
    co_await Engine::WaitForSeconds{skeleton->AnimationDuration(animation)};
    if (callback) callback();
}

void MapPetAnimation::PlayIdle() {
    // A draw of 54 picks one of randomIdleKeys, a draw of 55 the plain idle.
    const bool plain = Engine::Random::Range(0, 100) >= kPlainIdleFrom;
    const std::string& idle =
        plain ? idleKey
              : randomIdleKeys[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(randomIdleKeys.size())))];
    // Not looped: the callback draws again after each idle.
    Play(idle, false, 0, [this] { PlayIdle(); });
}

void MapPetAnimation::PlayFly() {
    Play(flyingKey, false, 0, [this] { Play(flyingIdleKey, true, 0); });
}

bool MapPetAnimation::PlaysClick() const {
    const auto* skeleton = skeletonAnimation.Get();
    const auto current = skeleton ? skeleton->Current(0) : nullptr;
    if (!current) return false;
    for (const auto& [kind, name] : clickKeys)
        if (current->animation == name) return true;
    return false;
}

void MapPetAnimation::PlayClick() {
    const std::string& back = clickKeys.at(ClickAnimations::DISAPPEAR);
    // A tap during any of the three click animations cuts straight to the way back.
    if (PlaysClick()) {
        Play(back, false, 0, [this] { PlayIdle(); });
        return;
    }
    Play(clickKeys.at(ClickAnimations::APPEAR), false, 0, [this, back] {
        Play(clickKeys.at(ClickAnimations::IDLE), false, 0, [this, back] { Play(back, false, 0, [this] { PlayIdle(); }); });
    });
}

void MapPetAnimation::Disable() {
    if (auto* skeleton = skeletonAnimation.Get())
        Engine::Tweens::Fade(*skeleton, 0, FADE_SECONDS);
}

}  // namespace Velmoran::Game::Map
