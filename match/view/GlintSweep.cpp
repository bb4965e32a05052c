/*
 * Moves one reusable band sprite across the object while its alpha rises and falls. Band creates
 * the sprite on first use and hands back the same one later; ShowGlint resets it and starts a new
 * sweep. The sequence is targeted at the band's object, which is why IsSweeping and OnRemoved look
 * for tweens there and not on the renderer.
 */
#include "match/view/GlintSweep.h"

#include "match/view/ItemView.h"
#include "match/view/ViewSprites.h"
#include "platform/GameObject.h"
#include "platform/tween/SpriteTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

Engine::SpriteRenderer& GlintSweep::Band() {
    if (auto* band = band_.Get()) return *band;
    auto& band = AddSprite(Object(), "GlintSweep", Sprite, {ItemView::BodySize * 0.35f, ItemView::BodySize}, {},
                           _sortingOrder);
    band.SetAlpha(0);
    band_ = &band;
    return band;
}

void GlintSweep::ShowGlint() {
    Engine::SpriteRenderer& band = Band();
    Engine::GameObject& object = band.Object();
    // A sweep cut short leaves the band somewhere midway, so its tweens end before position and
    // alpha are reset.
    Engine::Tweens::Kill(object);
    Engine::Tweens::Kill(band);
    object.SetLocalPosition({-_reach, 0, 0});
    band.SetAlpha(0);
    auto sweep = Engine::Tweens::NewSequence();
    sweep->SetTarget(object);
    sweep->Insert(0, Engine::Tweens::LocalMoveX(object, _reach, _duration));
    sweep->Insert(0, Engine::Tweens::Fade(band, _brightness, _duration / 2));
    // With 0.45 s in all, the band is brightest at 0.225 s, in the middle of its run, and gone at
    // the far end.
    sweep->Insert(_duration / 2, Engine::Tweens::Fade(band, 0, _duration / 2));
}

// The band goes with its object: its sweep stops first.
void GlintSweep::OnRemoved() {
    if (auto* band = band_.Get()) Engine::Tweens::Kill(band->Object());
    GlintActivator::OnRemoved();
}

bool GlintSweep::IsSweeping() const {
    const auto* band = band_.Get();
    return band != nullptr && Engine::Tweens::IsTweening(band->Object());
}

}  // namespace Velmoran::Game::Match
