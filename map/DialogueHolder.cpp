/*
 * Plays a story dialogue as a routine and reports its start and end as events. TryStartDialogue
 * starts OpenDialogue, which waits out the delay, shows the panel, awaits RunDialogue, marks the
 * dialogue shown and closes. RunDialogue steps through the phrases and waits on isSkipped_ and
 * isNextClick_, the two flags set by the button listeners bound in OnBegin. The portrait table
 * filled in OnCreate must be there before a phrase is shown.
 */
#include "map/DialogueHolder.h"

#include <cctype>

#include "core/logging/Log.h"
#include "core/utils/CompositeFormat.h"
#include "core/utils/EnumNames.h"
#include "events/EventManager.h"
#include "events/records/SceneEvents.h"
#include "platform/GameObject.h"
#include "state/DefsController.h"
#include "state/dialogues/DialoguesContoller.h"
#include "state/locale/LocaleController.h"

namespace Velmoran::Game::Map {

namespace {

using State::CharacterType;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

// The witch speaks from the right; everyone else from the left.
bool IsWitch(CharacterType character) {
    // Each expression is a CharacterType of its own, so a new witch expression has to be listed
    // here or it is placed as another character.
    switch (character) {
        case CharacterType::WITCH:
        case CharacterType::WITCH_SAD:
        case CharacterType::WITCH_MOCKING:
        case CharacterType::WITCH_MOCKING_LOOK_PLAYER:
        case CharacterType::WITCH_ANGRY:
        case CharacterType::WITCH_HAPPY:
        case CharacterType::WITCH_PERPLEXITY: return true;
        default: return false;
    }
}

std::string Trans(const std::string& key) { return Quenzal::State::LocaleController::Instance()->Trans(key); }

// The portrait of each speaker, by the speaker's name.
std::string PortraitSprite(CharacterType character) {
    std::string name(Quenzal::Utils::EnumName(character));
    // The cast matters because tolower is undefined for negative char values. WITCH_SAD gives
    // map/dialogue/portrait/witch_sad.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "map/dialogue/portrait/" + name;
}

}  // namespace

void DialogueHolder::OnCreate() {
    for (const auto& entry : Quenzal::Utils::EnumEntries<CharacterType>())
        dialogueIcons_.emplace(entry.value, PortraitSprite(entry.value));
}

void DialogueHolder::OnBegin() {
    Engine::Ref<DialogueHolder> self(this);
    if (auto* skip = skipButton.Get()) skip->AddListener([self] {
        if (auto* me = self.Get()) me->OnSkipClick();
    });
    if (auto* next = nextButton.Get()) next->AddListener([self] {
        if (auto* me = self.Get()) me->OnNextClick();
    });
}

void DialogueHolder::ShowPanel(bool shown) {
    if (auto* animator = windowAnimator.Get()) animator->Object().SetActive(shown);
    if (auto* buttons = buttonElements.Get()) buttons->SetActive(!shown);
}

bool DialogueHolder::TryStartDialogue(const State::DialogueInfo& dialogue, bool custom, std::function<void()> onClose) {
    // Checked here as well as in OpenDialogue, because the panel is switched on before the routine
    // starts; onClose is dropped on refusal.
    if (dialogue.Custom != custom) return false;
    if (auto* animator = windowAnimator.Get()) animator->Object().SetActive(true);
    StartRoutine(OpenDialogue(dialogue, custom, std::move(onClose)));
    return true;
}

// The dialogue is kept by reference across the waits, so it must live until the routine ends.
Engine::Routine DialogueHolder::OpenDialogue(const State::DialogueInfo& dialogue, bool custom,
                                             std::function<void()> closeCallback) {
    if (dialogue.Custom != custom) co_return;
    // Held by value: the definitions outlive the scene, but the id is fired after the wait.
    const std::string id = dialogue.Id;
    if (dialogue.Delay > 0) co_await Engine::WaitForSeconds{dialogue.Delay};
    Quenzal::Events::EventManager::Fire(Tovask::Events::OnDialogueStart{id});
    ShowPanel(true);
    if (auto* animator = windowAnimator.Get()) animator->SetTrigger(START_TRIGGER);
    if (auto* skip = skipButton.Get()) {
        skip->Object().SetActive(true);
        skip->SetInteractable(true);
    }
    co_await RunDialogue(dialogue);
    State::DialoguesContoller::Instance()->DialogueShown(id);
    // Leaves the end animation 0.35 s before the panel goes off. The callback then runs ahead of
    // the OnDialogueShown event.
    co_await Engine::WaitForSeconds{MIN_DIALOGUE_DURATION};
    ShowPanel(false);
    if (closeCallback) closeCallback();
    Quenzal::Events::EventManager::Fire(Tovask::Events::OnDialogueShown{id});
}

Engine::Routine DialogueHolder::RunDialogue(const State::DialogueInfo& dialogue) {
    // Drops clicks left over from before the first phrase, such as during the delay.
    isSkipped_ = false;
    isNextClick_ = false;
    for (const State::DialoguePhraseInfo& line : dialogue.Phrases) {
        SetActiveCharacter(line);
        if (auto* label = phrase.Get()) label->SetText(Trans(line.Text));
        co_await Engine::WaitUntil{[this] { return isSkipped_ || isNextClick_; }};
        // Skip wins if both flags are set.
        if (isSkipped_) break;
        // Cleared so that one click advances one phrase.
        isNextClick_ = false;
    }
    isSkipped_ = false;
    isNextClick_ = false;
    EndPhrases();
}

void DialogueHolder::EndPhrases() {
    if (auto* animator = windowAnimator.Get()) animator->SetTrigger(END_TRIGGER);
    // Switching an icon off also clears its remembered portrait, so the next dialogue fades in
    // afresh.
    for (auto* side : {characterLeft.Get(), characterRight.Get()})
        if (side) side->Active(false);
}

void DialogueHolder::SetActiveCharacter(const State::DialoguePhraseInfo& line) {
    const bool left = ActivateCharacter(line.Character, true, line.MainCharacterFlip);
    if (line.OtherCharacter) {
        ActivateCharacter(*line.OtherCharacter, false, line.OtherCharacterFlip);
        return;
    }
    // With no listener named, the side opposite the speaker is emptied.
    if (auto* other = left ? characterRight.Get() : characterLeft.Get()) other->Active(false);
}

bool DialogueHolder::ActivateCharacter(CharacterType character, bool mainSpeaker, bool flip) {
    // Equal values mean left: a witch with flip true, or another character with flip false. A
    // witch without flip gives true == false and goes right.
    const bool left = IsWitch(character) == flip;
    if (auto* side = left ? characterLeft.Get() : characterRight.Get())
        side->Set(dialogueIcons_.at(character), GetCharacterName(character), mainSpeaker, flip);
    return left;
}

// A speaker the definitions do not name is logged and shown without a name.
std::string DialogueHolder::GetCharacterName(CharacterType character) const {
    const std::string id(Quenzal::Utils::EnumName(character));
    const auto* info = State::DefsController::Instance()->Defs().DialogueCharacters.Find(id);
    if (!info) {
        Log::TraceError(LogTag::Map, "dialogue character " + id + " has no \"character\" entry");
        return {};
    }
    return Quenzal::Utils::Format(TITLE_FORMAT, Trans(info->Name));
}

}  // namespace Velmoran::Game::Map
