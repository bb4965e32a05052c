#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Map {

class DialogueHolder;
class ScrollableCamera;

// What the map does once the player has run out of levels or of tasks: the
// end-of-levels dialogue (once per run of the game) whose closing presses
// play, the play button once the tasks have run out, and the plate that
// announces more to come, hidden but when focused on.
class EndContentManager : public Engine::Component {
public:
    static constexpr const char* kSoonDialogueId = "soon_dialogue";

    // Set in the scene.
    Engine::Ref<Engine::GameObject> soonPlateGo;
    Engine::Ref<DialogueHolder> dialogueHolder;
    Engine::Ref<ScrollableCamera> camera;

    // The chain's last step.
    void Init();
    void TryShowEndLevels();
    void TryShowEndTasks();
    void ShowDialogue();
    // Shows the plate and moves the camera to it.
    void FocusOnSoonPlate(bool instant);

    // The end-of-levels dialogue has been shown in this run of the game.
    static bool EndLevelsDialogueShown() { return endLevelsDialogueShown_; }

protected:
    // The plate starts hidden.
    void OnBegin() override;

private:
    void ShowPlate(bool shown);

    // Kept for the whole process, across map scenes.
    inline static bool endLevelsDialogueShown_ = false;
};

}  // namespace Velmoran::Game::Map
