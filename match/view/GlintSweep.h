#pragma once
#include "platform/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/ui/GlintActivator.h"

namespace Velmoran::Game::Match {

// A glint drawn as a sweep of light: a pale band slides across its object
// from left to right, fading in and out on the way.
class GlintSweep final : public Tovask::Helpers::GlintActivator {
public:
    static constexpr const char* Sprite = "fx/glint_sweep";

    float _duration = 0.45f;  // seconds of one sweep
    float _reach = 0.24f;     // how far left and right of the middle it runs, in world units
    float _brightness = 0.8f;
    int _sortingOrder = 0;

    void ShowGlint() override;
    bool IsSweeping() const;

protected:
    void OnRemoved() override;

private:
    Engine::SpriteRenderer& Band();

    Engine::Ref<Engine::SpriteRenderer> band_;
};

}  // namespace Velmoran::Game::Match
