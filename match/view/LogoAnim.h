#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/ui/Graphic.h"

namespace Velmoran::Game::Match {

// A logo that plays its intro over a darkening overlay, holds, then plays
// its outro while the overlay clears, and goes away. The waits follow the
// animations' own lengths, whatever their time scale.
class LogoAnim final : public Engine::ClonableComponent<LogoAnim> {
public:
    static constexpr const char* Intro = "intro";
    static constexpr const char* Outro = "outro";

    float _idleDuration = 1.0f;
    float _introTimeScale = 0.9f;
    float _vorliskAlpha = 1.0f;
    Engine::Ref<Engine::Graphic> _vorlisk;  // the overlay

    // Does nothing until started; run it on a host other than the logo,
    // which it activates and deactivates.
    Engine::Routine Show();

protected:
    void OnCreate() override;

private:
    // Plays `animation` once at the intro's time scale, fading the overlay
    // to `alpha` meanwhile; its length.
    float Play(const char* animation, float alpha);

    Engine::Ref<Engine::SkeletonAnimation> skelAnim_;
};

}  // namespace Velmoran::Game::Match
