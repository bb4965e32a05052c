#pragma once
#include <string>

#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "map/CageView.h"
#include "map/ITaskHandler.h"
#include "map/MapCharacterRandomDialogue.h"
#include "map/MapPetAnimation.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "state/defs/story/PetInfo.h"

namespace Velmoran::Game::Map {

// A caged pet on the map: shown once its rule holds, idling and speaking
// in its cage, and freed when the task of its map object completes.
class PetHolder : public Engine::ClonableComponent<PetHolder>, public ITaskHandler {
public:
    static constexpr float FLY_SECONDS = 3.4f;
    static constexpr float AFTER_DIALOGUE_SECONDS = 1;

    // Set in the scene.
    std::string id;
    Engine::Ref<CageView> cageView;
    Engine::Ref<MapPetAnimation> petAnimation;

    // An id the definitions lack raises std::invalid_argument.
    const State::PetInfo& Info() const;
    bool IsReceivedPet() const;

    void Init();
    // After `delay` seconds the pet idles again, and speaks once its phrase rule holds.
    Engine::Routine UpgradeProgress(float delay);
    // The pet is received at once; the cage breaks and the pet flies off and fades.
    void OnTaskComplete() override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRemoved() override;

private:
    void TryDisable();
    void TryActivate();
    void InitView();
    void TryInitPhrases();
    Engine::Routine Free();
    void OnDialogueShown(const Tovask::Events::OnDialogueShown& e);

    Engine::Ref<MapCharacterRandomDialogue> mapCharacterRandomDialogue_;
    Quenzal::Events::Subscription dialogueShown_;
};

}  // namespace Velmoran::Game::Map
