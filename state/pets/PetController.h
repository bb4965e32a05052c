#pragma once
#include <string>

#include "state/StateController.h"
#include "state/defs/map/MapPetDefs.h"
#include "state/pets/PetState.h"

namespace Velmoran::State {

// The caged pets of the map that the player has freed (save key "pets").
// A pet is freed once, when the task its map object belongs to completes,
// and never caged again.
class PetController : public Quenzal::State::StateController<PetController> {
public:
    using StateController::StateController;

    // Read only from saves of 3.0.0 on.
    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;

    static const MapPetDefs& MapPetsInfo();
    // An id the definitions lack raises std::invalid_argument "pet with id <id> dosnt exist".
    static const PetInfo& GetPetInfoById(const std::string& petId);
    bool IsPetReceived(const std::string& petId) const;
    bool HasAnyReceivedPet() const;
    // The pet's show rule is done.
    static bool IsReadyToShow(const std::string& petId);
    // Freed and saved the first time; nothing later.
    void Receive(const std::string& petId);

    const Pet::PetState& GetState() const { return state_; }

private:
    Pet::PetState state_;
};

}  // namespace Velmoran::State
