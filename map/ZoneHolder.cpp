/*
 * Turns a zone's saved state into animator triggers and moves that state forward. Init binds the
 * view to a zone id and picks the starting look. UpdateProgress, run by the map's chain or by
 * OnTaskComplete, then plays the revive or the unlock while it tells MapController of the change.
 * The state is read from MapController each time, so the view holds only the id.
 */
#include "map/ZoneHolder.h"

#include "events/EventManager.h"
#include "events/records/SceneEvents.h"
#include "map/ZonePatchesRevealer.h"
#include "platform/GameObject.h"
#include "platform/tween/SpriteTweens.h"
#include "state/map/MapController.h"

namespace Velmoran::Game::Map {

using State::MapController;
using State::ZoneState;

namespace {

ZoneState StateOf(const std::string& zoneId) {
    const State::ZoneProgress* progress = nullptr;
    // A zone without saved progress reads as DISABLED, so progress is dereferenced only after a
    // successful lookup.
    return MapController::Instance()->TryGetZoneProgressById(zoneId, progress) ? progress->State
                                                                                : ZoneState::DISABLED;
}

}  // namespace

void ZoneHolder::OnCreate() { animatorController_ = Object().GetComponent<Engine::Animator>(); }

void ZoneHolder::Trigger(const std::string& name) {
    if (auto* animator = animatorController_.Get()) animator->SetTrigger(name);
}

void ZoneHolder::Init(const std::string& zoneId) {
    zoneId_ = zoneId;
    const ZoneState state = StateOf(zoneId);
    if (state == ZoneState::DISABLED || state == ZoneState::LOCKED) {
        Trigger("start_fog");
        return;
    }
    const bool open = MapController::GetZoneStateGroup(state) == MapController::ZoneGroupState::NOT_BLOCKED;
    Trigger(open ? "start_dead" : "start_fog");
    // A completed zone gets two triggers in a row: first the one chosen from its state group, then
    // start_alive.
    if (state == ZoneState::COMPLETED) Trigger("start_alive");
}

Engine::Routine ZoneHolder::UpdateProgress() {
    if (StateOf(zoneId_) == ZoneState::READY_TO_ACTIVATE) {
        // The zone is completed before the waits, so its saved state does not depend on the
        // animation being played out. The waits then take 1.0 + 0.5 = 1.5 seconds, with
        // OnZoneRevive fired between them.
        MapController::Instance()->CompleteZone(zoneId_);
        Trigger("activate");
        co_await Engine::WaitForSeconds{REVIVE_SECONDS};
        Quenzal::Events::EventManager::Fire(Tovask::Events::OnZoneRevive{});
        co_await Engine::WaitForSeconds{AFTER_REVIVE_SECONDS};
    }
    // The state is read afresh here, after any revive above, and not reused from the first check.
    if (StateOf(zoneId_) == ZoneState::READY_TO_UNLOCK) {
        co_await Engine::WaitForSeconds{BEFORE_UNLOCK_SECONDS};
        Trigger("fog_out");
        MapController::Instance()->UnlockZone(zoneId_);
    }
}

// The zone revives at once; a zone this opens waits for the chain's next run.
void ZoneHolder::OnTaskComplete() {
    if (!IsBound()) return;
    // This has to come before the routine starts, since UpdateProgress acts on the state it finds
    // in MapController.
    MapController::Instance()->OnZoneQuestCompleted(zoneId_);
    StartRoutine(UpdateProgress());
}

void ZoneHolder::FadeInPaches() {
    ZonePatchesRevealer::FadeIn(patchSprites, PATCHES_FADE_SECONDS);
    // The dead pictures fade over the same second as the living ones, so the two sets cross over.
    for (const auto& ref : patchSpritesDead)
        if (auto* sprite = ref.Get()) Engine::Tweens::Fade(*sprite, 0, PATCHES_FADE_SECONDS);
}

}  // namespace Velmoran::Game::Map
