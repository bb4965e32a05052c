/*
 * Keeps which pets the player has received and answers questions about them. Receive checks the id
 * against the definitions, adds the pet and saves at once, while the show rule is put to
 * ProgressController.
 */
#include "state/pets/PetController.h"

#include <algorithm>
#include <stdexcept>

#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/migrations/StateMigrationHelpers.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::State {

void PetController::Load(pugi::xml_node node) {
    // Returning here leaves state_ as it was, so a new controller starts without pets.
    if (StateMigrationHelpers::NeedResetProgress(Owner().Version)) return;
    state_ = Pet::PetState{}.Load(node, MapPetsInfo());
}

void PetController::Save(pugi::xml_node elem) { state_.Save(elem); }

const MapPetDefs& PetController::MapPetsInfo() { return DefsController::Instance()->Defs().MapPetsInfo; }

const PetInfo& PetController::GetPetInfoById(const std::string& petId) {
    const PetInfo* pet = MapPetsInfo().Find(petId);
    if (!pet) throw std::invalid_argument("pet with id " + petId + " dosnt exist");
    return *pet;
}

bool PetController::IsPetReceived(const std::string& petId) const {
    const auto found = state_.ReceivedPets.find(petId);
    // Being listed is not enough: an entry loaded with an unreadable value is present but false.
    return found != state_.ReceivedPets.end() && found->second;
}

bool PetController::HasAnyReceivedPet() const {
    return std::any_of(state_.ReceivedPets.begin(), state_.ReceivedPets.end(),
                       [](const auto& entry) { return entry.second; });
}

bool PetController::IsReadyToShow(const std::string& petId) {
    return ProgressController::Instance()->IsDone(GetPetInfoById(petId).ShowCondition);
}

void PetController::Receive(const std::string& petId) {
    // An unknown id throws here, before the state is touched or a save is made.
    const PetInfo& pet = GetPetInfoById(petId);
    if (state_.ReceivedPets.contains(pet.Id)) return;
    state_.ReceivedPets.emplace(pet.Id, true);
    Owner().Save();
}

}  // namespace Velmoran::State
