/*
 * Carries a caged pet from its set-up to its flight. Init hides a received pet or wakes a waiting
 * one, a shown dialogue wakes it again after a pause, and the completed task starts Free.
 * PetController holds whether the pet is received, and the steps ask it afresh each time instead
 * of keeping a flag here.
 */
#include "map/PetHolder.h"

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "state/pets/PetController.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::Game::Map {

using Quenzal::Events::EventManager;
using State::PetController;

void PetHolder::OnCreate() { mapCharacterRandomDialogue_ = Object().GetComponent<MapCharacterRandomDialogue>(); }

// A pet already received at the start has nothing left to wake, so it takes no subscription.
void PetHolder::OnBegin() {
    if (IsReceivedPet()) return;
    dialogueShown_ = EventManager::Subscribe<Tovask::Events::OnDialogueShown>(this, &PetHolder::OnDialogueShown);
}

void PetHolder::OnRemoved() {
    dialogueShown_.Reset();
}

const State::PetInfo& PetHolder::Info() const { return PetController::GetPetInfoById(id); }

bool PetHolder::IsReceivedPet() const { return PetController::Instance()->IsPetReceived(id); }

// Shown before it is woken: a hidden pet would neither idle nor start speaking.
void PetHolder::Init() {
    TryDisable();
    InitView();
    TryActivate();
}

void PetHolder::TryDisable() {
    if (!IsReceivedPet()) return;
    if (auto* cage = cageView.Get()) cage->Disable();
}

void PetHolder::TryActivate() {
    if (IsReceivedPet()) return;
    if (auto* cage = cageView.Get()) cage->Init();
    if (auto* animation = petAnimation.Get()) animation->PlayIdle();
    TryInitPhrases();
}

void PetHolder::InitView() { Object().SetActive(PetController::IsReadyToShow(id) && !IsReceivedPet()); }

// While the condition is unmet the bubble is left alone; a later TryActivate asks again.
void PetHolder::TryInitPhrases() {
    const State::PetPhrasesInfo& phrases = Info().PhrasesInfo;
    if (!State::ProgressController::Instance()->IsDone(phrases.PhrasesCondition)) return;
    if (auto* bubble = mapCharacterRandomDialogue_.Get()) bubble->InitAndShow(phrases.Phrases);
}

Engine::Routine PetHolder::UpgradeProgress(float delay) {
    if (delay > 0) co_await Engine::WaitForSeconds{delay};
    TryActivate();
}

// A pet hidden in the scene starts no routine.
void PetHolder::OnDialogueShown(const Tovask::Events::OnDialogueShown&) {
    if (Object().ActiveInHierarchy()) StartRoutine(UpgradeProgress(AFTER_DIALOGUE_SECONDS));
}

void PetHolder::OnTaskComplete() { StartRoutine(Free()); }

// Receiving comes first, so a wake-up still waiting finds the pet received and leaves the flight
// alone: with a dialogue at 0 s and the task done at 0.5 s, the call at 1 s does nothing.
Engine::Routine PetHolder::Free() {
    PetController::Instance()->Receive(id);
    if (auto* cage = cageView.Get()) cage->Break();
    if (auto* bubble = mapCharacterRandomDialogue_.Get()) bubble->StopPhrases();
    if (auto* animation = petAnimation.Get()) animation->PlayFly();
    co_await Engine::WaitForSeconds{FLY_SECONDS};
    if (auto* animation = petAnimation.Get()) animation->Disable();
}

}  // namespace Velmoran::Game::Map
