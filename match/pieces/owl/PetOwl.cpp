/*
 * Answers level events by driving one animation track through the view. While no default idle is
 * set, a routine sets random idles one after another; the reactions stop that routine first, or
 * its next idle would cut off their clips. A reaction sets its opening clip at once and queues the
 * loop behind it. The low-moves warning fixes a default idle, and returns to idle then queue that
 * clip instead of restarting the random routine.
 */
#include "match/pieces/owl/PetOwl.h"

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "match/flow/FlowWaits.h"
#include "state/pets/PetController.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;
using namespace Tovask::Events;

void PetOwl::Configure(IPetOwlView& view, const IWinStreakController& winStreak, Engine::RandomStream& random) {
    view_ = &view;
    winStreak_ = &winStreak;
    random_ = &random;
}

void PetOwl::PostStart() {
    const auto* pets = State::PetController::Instance();
    // A missing pet controller counts as not having the owl; an active win streak can still show
    // it.
    const bool hasOwl = pets && pets->IsPetReceived(Id);
    if (!view_ || (!hasOwl && !(winStreak_ && winStreak_->IsActive()))) {
        if (view_) view_->Hide();
        Object().SetActive(false);
        // Leaves before subscribing, so the event handlers of a hidden owl are never called and
        // may use the view unchecked.
        return;
    }
    finishMove_ = EventManager::Subscribe<Finish_Move>(this, &PetOwl::OnFinishMove);
    extraMoves_ = EventManager::Subscribe<Level_ExtraMovesAdded>(this, &PetOwl::OnExtraMoves);
    movesWarning_ = EventManager::Subscribe<Level_MovesWarningShown>(this, &PetOwl::OnMovesWarning);
    completed_ = EventManager::Subscribe<Level_Completed>(this, &PetOwl::OnCompleted);
    powerupTapped_ = EventManager::Subscribe<Level_PowerupTapped>(this, &PetOwl::OnPowerupTapped);
    StartChangeIdlesRandom(0.0f);
}

void PetOwl::OnRemoved() {
    finishMove_.Reset();
    extraMoves_.Reset();
    movesWarning_.Reset();
    completed_.Reset();
    powerupTapped_.Reset();
    StarterBehaviour::OnRemoved();
}

void PetOwl::StartChangeIdlesRandom(float delay) {
    CancelIdles();
    idles_ = StartRoutine(ChangeIdlesRandom(delay));
}

Engine::Routine PetOwl::ChangeIdlesRandom(float delay) {
    if (delay > 0.0f) co_await WaitSeconds(delay);
    const int count = view_->IdleCount();
    if (count <= 0) co_return;
    while (true) {
        // The index runs from 0 to count - 1: three idles give 0, 1 or 2. The same idle may come
        // twice in a row.
        const OwlAnimation idle{OwlClip::Idle, random_->Range(0, count)};
        view_->Set(idle, false);
        // A zero-length clip still waits a frame, so the loop never spins.
        co_await Engine::WaitForSeconds{view_->Length(idle)};
    }
}

void PetOwl::StartDefaultIdle(float delay) {
    CancelIdles();
    if (!defaultIdle_) {
        StartChangeIdlesRandom(delay);
        return;
    }
    // Stopping the routine does not stop the clip it last set; with a delay of 0 the default idle
    // follows at that clip's end.
    view_->Queue({*defaultIdle_}, true, delay);
}

void PetOwl::PlayThenLoop(OwlClip start, OwlClip loop) {
    CancelIdles();
    view_->Set({start}, false);
    // The loop is due exactly when the opening clip ends: a start of 1.2 s gives a delay of 1.2 s.
    view_->Queue({loop}, true, view_->Length({start}));
}

void PetOwl::LookIntoBagStartAnim() {
    CancelIdles();
    view_->Set({OwlClip::LookBagStart}, false);
    StartDefaultIdle(view_->Length({OwlClip::LookBagStart}));
}

void PetOwl::LookIntoBagIdleAnim() {
    CancelIdles();
    view_->Set({OwlClip::LookBagIdle}, true);
}

void PetOwl::LookIntoBowlerAnim() {
    CancelIdles();
    const float start = view_->Length({OwlClip::LookBowlerStart});
    view_->Set({OwlClip::LookBowlerStart}, false);
    view_->Queue({OwlClip::LookBowlerIdle}, false, start);
    // Without a default idle, the random idles resume after both clips: 0.5 s and 1 s make a delay
    // of 1.5 s.
    StartDefaultIdle(start + view_->Length({OwlClip::LookBowlerIdle}));
}

void PetOwl::OnFinishMove(const Finish_Move&) { StartDefaultIdle(0.0f); }
void PetOwl::OnExtraMoves(const Level_ExtraMovesAdded&) { PlayThenLoop(OwlClip::IdleHappyJump, OwlClip::IdleHappy); }
void PetOwl::OnPowerupTapped(const Level_PowerupTapped&) { PlayThenLoop(OwlClip::IdleHappyJump, OwlClip::IdleHappy); }

void PetOwl::OnMovesWarning(const Level_MovesWarningShown&) {
    // Nothing here clears this again, so later returns to idle stay sad, also after a happy jump.
    defaultIdle_ = OwlClip::IdleSad;
    StartDefaultIdle(0.0f);
}

void PetOwl::OnCompleted(const Level_Completed& e) {
    if (e.Win) {
        PlayThenLoop(OwlClip::OkStart, OwlClip::OkIdle);
    } else {
        PlayThenLoop(OwlClip::FailStart, OwlClip::FailIdle);
    }
}

}  // namespace Velmoran::Game::Match
