/*
 * Plays a combo effect on a single timeline: the flash first, then the blast, then removal.
 * Configure starts it, so the two picture references and both durations must be set beforehand.
 * Exploded is read only when the blast goes off, so it may be set until then.
 */
#include "match/view/ExplosionVFX.h"

#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/SpriteTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

namespace {

constexpr float kDegreesPerRadian = 57.2957795f;
constexpr float kRemoveAfter = 0.1f;
constexpr float kBlastStart = 0.3f;  // of its size, growing to the whole

}  // namespace

void ExplosionVFX::Configure(PositionInfo center, PositionInfo combineWith) {
    explodeCenter_ = center;
    const float dx = static_cast<float>(combineWith.Col - center.Col);
    const float dy = static_cast<float>(combineWith.Row - center.Row);
    // A partner one column to the right gives 0 degrees, one row up gives 90, one column to the
    // left 180.
    if (auto* synergy = SynergyFx.Get()) synergy->SetLocalRotation(std::atan2(dy, dx) * kDegreesPerRadian);
    if (auto* blast = Blast.Get()) blast->SetActive(false);
    auto timeline = Engine::Tweens::NewSequence();
    timeline->SetTarget(Object());
    // With the default durations the blast goes off at 0.3 seconds, DestroySelf runs at 0.8 and
    // the object is removed at 0.9.
    timeline->InsertCallback(CombiningDuration, [this] { OnExplode(); });
    timeline->InsertCallback(CombiningDuration + ExplodeDuration, [this] { DestroySelf(); });
}

void ExplosionVFX::OnExplode() {
    if (auto* synergy = SynergyFx.Get()) synergy->SetActive(false);
    if (auto* blast = Blast.Get()) {
        blast->SetActive(true);
        blast->SetLocalScale({kBlastStart, kBlastStart, 1});
        // Growth and fade last exactly as long as the timeline waits before DestroySelf, so the
        // blast is fully faded by then.
        Engine::Tweens::Scale(*blast, 1, ExplodeDuration)->SetEase(Engine::Ease::OutSine);
        for (auto* sprite : blast->GetComponentsInChildren<Engine::SpriteRenderer>())
            Engine::Tweens::Fade(*sprite, 0, ExplodeDuration)->SetEase(Engine::Ease::InSine);
    }
    // Called even when no blast picture is set, so the force wave does not depend on the visuals.
    if (Exploded) Exploded(explodeCenter_);
}

void ExplosionVFX::DestroySelf() { Engine::Destroy(Object(), kRemoveAfter); }

}  // namespace Velmoran::Game::Match
