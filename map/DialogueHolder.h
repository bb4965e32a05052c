#pragma once
#include <functional>
#include <map>
#include <string>

#include "map/DialogueIcon.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "state/defs/story/DialogueInfo.h"

namespace Velmoran::Game::Map {

// The map's story dialogue panel: plays a dialogue phrase by phrase, the
// speaker's portrait on its side and the listener's on the other, until the
// last phrase or the skip; then marks it shown and announces it. It lives
// beside the panel, which is switched on only while a dialogue plays.
class DialogueHolder : public Engine::Component {
public:
    static constexpr const char* TITLE_FORMAT = "{0}:";
    static constexpr float MIN_DIALOGUE_DURATION = 0.35f;
    static constexpr const char* START_TRIGGER = "start";
    static constexpr const char* END_TRIGGER = "end";

    // Set in the scene.
    Engine::Ref<DialogueIcon> characterLeft;
    Engine::Ref<DialogueIcon> characterRight;
    Engine::Ref<Engine::Button> skipButton;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Label> phrase;
    Engine::Ref<Engine::Animator> windowAnimator;  // on the panel
    Engine::Ref<Engine::GameObject> buttonElements;

    // Plays the dialogue when its custom flag is the one asked for;
    // otherwise nothing is shown, marked or called.
    virtual Engine::Routine OpenDialogue(const State::DialogueInfo& dialogue, bool custom,
                                         std::function<void()> closeCallback = {});
    // Starts the dialogue without waiting; `onClose` runs once it has closed.
    // False, with the panel left off, when its custom flag is not the one asked for.
    virtual bool TryStartDialogue(const State::DialogueInfo& dialogue, bool custom, std::function<void()> onClose);

    void OnSkipClick() { isSkipped_ = true; }
    void OnNextClick() { isNextClick_ = true; }
    std::string GetCharacterName(State::CharacterType character) const;

protected:
    void OnCreate() override;
    // Binds the two buttons.
    void OnBegin() override;

private:
    Engine::Routine RunDialogue(const State::DialogueInfo& dialogue);
    void SetActiveCharacter(const State::DialoguePhraseInfo& line);
    // The side the character was placed on: true for the left.
    bool ActivateCharacter(State::CharacterType character, bool mainSpeaker, bool flip);
    void EndPhrases();
    void ShowPanel(bool shown);

    std::map<State::CharacterType, std::string> dialogueIcons_;
    bool isSkipped_ = false;
    bool isNextClick_ = false;
};

}  // namespace Velmoran::Game::Map
