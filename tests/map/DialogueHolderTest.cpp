/*
 * Plays dialogues on the map's dialogue panel and checks what the player sees, what is saved and
 * what is announced. The fixture builds the state, a map root and the panel; each test then starts
 * a dialogue, presses its buttons and lets frames pass before looking, since a press is acted on
 * in a following frame. Starts, closings and "shown" announcements land in one list, so comparing
 * it checks their order too. Waits are counted in frames of 1/60 s.
 */
#include "events/Subscription.h"
#include "map/DialogueHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/EventManager.h"
#include "events/records/SceneEvents.h"
#include "map/MapDialogueScene.h"
#include "map/MapHolder.h"
#include "platform/GameObject.h"
#include "state/DefsController.h"
#include "state/GameStateOf.h"
#include "state/VelmoranGameState.h"
#include "state/dialogues/DialoguesContoller.h"
#include "state/locale/LocaleController.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Quenzal::Events::EventManager;
using Velmoran::Game::Map::DialogueHolder;
using Velmoran::Game::Map::DialogueIcon;
using Velmoran::State::CharacterType;
using Velmoran::State::DialogueInfo;
using Velmoran::State::DialogueState;

constexpr double kFrame = 1.0 / 60;

// The map's dialogue panel as the scene builds it, on the shipped
// definitions and a fresh save; what it announces is noted in order.
class DialogueHolderTest : public EngineTest {
protected:
    // The state is made before the panel, and both listeners are in place before the first frame,
    // so that no announcement is missed. The handles are kept because clearing them is how the
    // destructor ends the listening.
    DialogueHolderTest() {
        Container::TryCreate();
        auto& map = Engine::GameObject::Create("Root")->AddComponent<Velmoran::Game::Map::MapHolder>();
        holder = &Velmoran::Game::Map::AddDialoguePanel(map, buttons);
        subscriptions_.push_back(
            EventManager::Subscribe<Tovask::Events::OnDialogueStart>(this, &DialogueHolderTest::OnStart));
        subscriptions_.push_back(
            EventManager::Subscribe<Tovask::Events::OnDialogueShown>(this, &DialogueHolderTest::OnShown));
        Frames(1);
    }
    // Listening ends before the state goes, so nothing announced during the teardown can reach a
    // fixture that is being destroyed.
    ~DialogueHolderTest() override {
        subscriptions_.clear();
        Container::Destroy();
    }
    void OnStart(const Tovask::Events::OnDialogueStart& e) { heard.push_back("start " + e.id); }
    void OnShown(const Tovask::Events::OnDialogueShown& e) { heard.push_back("shown " + e.id); }

    static const DialogueInfo& Shipped(const std::string& id) {
        return *Velmoran::State::DefsController::Instance()->Defs().Dialogues.Find(id);
    }
    static DialogueState StateOf(const std::string& id) {
        return Velmoran::State::DialoguesContoller::Instance()->GetDialogueProgress(id).State;
    }
    static std::string Trans(const std::string& key) { return Quenzal::State::LocaleController::Instance()->Trans(key); }
    bool PanelOn() const { return holder->windowAnimator->Object().ActiveSelf(); }
    std::string Phrase() const { return holder->phrase->Text(); }
    DialogueIcon& Left() const { return *holder->characterLeft.Get(); }
    DialogueIcon& Right() const { return *holder->characterRight.Get(); }
    static bool Shows(const DialogueIcon& side) { return side.Object().ActiveSelf(); }
    static const std::string& Face(const DialogueIcon& side) { return side.icon->Sprite(); }
    // Asks for the dialogue by its own Custom value, so the kinds match and a refusal is a
    // failure. The callback writes to the same list as the listeners, which places "closed" among
    // the announcements. A failed assertion here leaves only this helper; the calling test goes
    // on.
    void Start(const DialogueInfo& dialogue) {
        ASSERT_TRUE(holder->TryStartDialogue(dialogue, dialogue.Custom, [this] { heard.push_back("closed"); }));
    }
    void Next() {
        holder->nextButton->Click();
        Frames(15);  // the portraits' fades are over
    }

    // Made by its initialiser, before the constructor's body runs, because the body hands it to
    // the panel.
    Engine::GameObject& buttons = *Engine::GameObject::Create("MapButtons");
    DialogueHolder* holder = nullptr;
    std::vector<std::string> heard;

private:
    std::vector<Quenzal::Events::Subscription> subscriptions_;
};

// "level_004_01_won": OLD_MAN_SAD to WITCH; WITCH_MOCKING alone; VILLAGERS to WITCH_MOCKING.
TEST_F(DialogueHolderTest, APlayedDialogueShowsItsPhrasesInOrderAndClosesShownAfterTheLastNext) {
    Start(Shipped("level_004_01_won"));
    Frames(15);
    EXPECT_EQ(heard, std::vector<std::string>{"start level_004_01_won"});
    EXPECT_TRUE(PanelOn());
    EXPECT_FALSE(buttons.ActiveSelf()) << "the map's buttons hide while it plays";
    EXPECT_EQ(holder->windowAnimator->Calls().front(), "SetTrigger start");

    // The speaker left, full size and white with the bubble; the witch listens
    // on the right, smaller and grey, without it.
    EXPECT_EQ(Phrase(), Trans("dialogues/level_004_01_won/phrase_1"));
    // Pins the words themselves: the check above would also pass if the key had no translation and
    // came back unchanged on both sides.
    EXPECT_EQ(Phrase(), "The dragon's wall still blocks the road to the next valley.");
    EXPECT_EQ(Face(Left()), "map/dialogue/portrait/old_man_sad");
    EXPECT_EQ(Left().title->Text(), "Old Tobin:");
    EXPECT_EQ(Left().icon->GetColor(), DialogueIcon::activeCharacterColor);
    EXPECT_FLOAT_EQ(Left().Object().LocalScale().x, 1);
    EXPECT_TRUE(Left().dialogueBuble->ActiveSelf());
    EXPECT_EQ(Face(Right()), "map/dialogue/portrait/witch");
    EXPECT_EQ(Right().icon->GetColor(), DialogueIcon::innactiveCharacterColor);
    // The size is on the side's own object; mirroring, tested further down, is on the icon's
    // object, so the two do not overwrite each other.
    EXPECT_FLOAT_EQ(Right().Object().LocalScale().x, 0.85f);
    EXPECT_FALSE(Right().dialogueBuble->ActiveSelf());

    // The witch alone: her face changes, the left side goes.
    Next();
    EXPECT_EQ(Phrase(), Trans("dialogues/level_004_01_won/phrase_2"));
    EXPECT_EQ(Face(Right()), "map/dialogue/portrait/witch_mocking");
    EXPECT_EQ(Right().crossFadeIcon->Sprite(), "map/dialogue/portrait/witch") << "the old face fades out behind";
    EXPECT_FLOAT_EQ(Right().crossFadeIcon->GetColor().a, 0);
    EXPECT_EQ(Right().icon->GetColor(), DialogueIcon::activeCharacterColor);
    EXPECT_FALSE(Shows(Left()));
    // Two of the three phrases have been seen, which does not count yet: the state changes at the
    // last next.
    EXPECT_EQ(StateOf("level_004_01_won"), DialogueState::NOT_SHOWN);

    Next();
    EXPECT_EQ(Phrase(), Trans("dialogues/level_004_01_won/phrase_3"));
    EXPECT_EQ(Face(Left()), "map/dialogue/portrait/villagers");
    EXPECT_FLOAT_EQ(Left().icon->GetColor().a, 1) << "a face after the side was off fades in from nothing";

    // Marked shown at the last next; the panel closes 0.35 s later, the
    // callback first, then the announcement.
    holder->nextButton->Click();
    // One frame is enough to act on the press. The state is already saved here while the panel is
    // still up and the list holds only the start.
    Frames(1);
    EXPECT_EQ(StateOf("level_004_01_won"), DialogueState::SHOWN);
    EXPECT_TRUE(PanelOn());
    EXPECT_EQ(heard.size(), 1u);
    // At 60 frames a second 0.35 s is 21 frames; with the one above, 22 have passed since the
    // press.
    Frames(21);
    EXPECT_FALSE(PanelOn());
    EXPECT_TRUE(buttons.ActiveSelf());
    EXPECT_EQ(heard, (std::vector<std::string>{"start level_004_01_won", "closed", "shown level_004_01_won"}));
    // Both sides forget their last face on closing, so no portrait of this dialogue is carried
    // over into the next one.
    EXPECT_TRUE(Left().PrevCharacter().empty());
    EXPECT_TRUE(Right().PrevCharacter().empty());
}

TEST_F(DialogueHolderTest, SkipOnTheFirstPhraseEndsTheDialogueShownWithoutTheRest) {
    Start(Shipped("unlock_zone_01"));
    Frames(2);
    EXPECT_EQ(Phrase(), Trans("dialogues/unlock_zone_01/phrase_1"));
    EXPECT_EQ(Face(Right()), "map/dialogue/portrait/witch");
    EXPECT_FALSE(Shows(Left()));
    // Both in one frame: the skip wins.
    holder->nextButton->Click();
    // Next is pressed first on purpose: if presses were handled in the order they came, the second
    // phrase would show.
    holder->skipButton->Click();
    Frames(1);
    EXPECT_EQ(Phrase(), Trans("dialogues/unlock_zone_01/phrase_1")) << "the second phrase never shows";
    EXPECT_EQ(StateOf("unlock_zone_01"), DialogueState::SHOWN);
    // The same closing delay as after a last next: 22 frames are just over 0.35 s.
    Frames(22);
    EXPECT_FALSE(PanelOn());
    EXPECT_EQ(heard, (std::vector<std::string>{"start unlock_zone_01", "closed", "shown unlock_zone_01"}));
}

// Unflipped, the witch stands on the right and the villagers on the left, as the shipped dialogue
// above shows. With the flip each takes the opposite side and its icon's x scale becomes -1. Each
// phrase has one character, so the side left without one is switched off.
TEST_F(DialogueHolderTest, AFlippedSpeakerTakesTheOtherSideMirrored) {
    DialogueInfo dialogue("flipped");
    dialogue.Phrases.resize(2);
    dialogue.Phrases[0].Character = CharacterType::WITCH;
    dialogue.Phrases[0].MainCharacterFlip = true;
    dialogue.Phrases[1].Character = CharacterType::VILLAGERS;
    dialogue.Phrases[1].MainCharacterFlip = true;
    Start(dialogue);
    Frames(15);
    EXPECT_EQ(Face(Left()), "map/dialogue/portrait/witch");
    EXPECT_FLOAT_EQ(Left().icon->Object().LocalScale().x, -1);
    EXPECT_FLOAT_EQ(Left().crossFadeIcon->Object().LocalScale().x, -1) << "the fade-out mirrors as the face it hides";
    EXPECT_FALSE(Shows(Right()));
    Next();
    EXPECT_EQ(Face(Right()), "map/dialogue/portrait/villagers");
    EXPECT_FLOAT_EQ(Right().icon->Object().LocalScale().x, -1);
    EXPECT_FALSE(Shows(Left()));
}

// With a delay of 1.5 s, 89 frames make 1.48 s and nothing may have happened; two more make 1.52 s
// and the dialogue has started. Without phrases there is no next to wait for, so it goes straight
// from start to end.
TEST_F(DialogueHolderTest, ADelayedDialogueStartsAfterItsDelayAndOneWithoutPhrasesClosesAtOnce) {
    DialogueInfo dialogue("quiet");
    dialogue.Delay = 1.5f;
    Start(dialogue);
    runtime().RunFrames(89, kFrame);
    EXPECT_TRUE(heard.empty());
    runtime().RunFrames(2, kFrame);
    EXPECT_EQ(heard, std::vector<std::string>{"start quiet"});
    // Both triggers and the saved state come within those two frames, yet "closed" and "shown"
    // still wait for the closing delay.
    EXPECT_EQ(holder->windowAnimator->Calls(), (std::vector<std::string>{"SetTrigger start", "SetTrigger end"}));
    EXPECT_EQ(StateOf("quiet"), DialogueState::SHOWN);
    Frames(22);
    EXPECT_EQ(heard, (std::vector<std::string>{"start quiet", "closed", "shown quiet"}));
}

// It used to switch the panel on and stop there, an empty panel over the map.
TEST_F(DialogueHolderTest, ADialogueOfTheOtherCustomKindIsNotStartedAndThePanelStaysOff) {
    // The kind asked for has to equal the dialogue's own Custom. Both mismatches are tried, a
    // custom dialogue asked for as a plain one and a plain one as custom, and each is refused.
    const DialogueInfo& soon = Shipped("soon_dialogue");
    bool closed = false;
    EXPECT_FALSE(holder->TryStartDialogue(soon, false, [&closed] { closed = true; }));
    EXPECT_FALSE(holder->TryStartDialogue(Shipped("unlock_zone_01"), true, [&closed] { closed = true; }));
    // A full second, so that a start or callback that came late would be caught too. A refused
    // dialogue never calls its callback, so a caller must go by the returned false.
    Frames(60);
    EXPECT_FALSE(PanelOn());
    EXPECT_TRUE(buttons.ActiveSelf());
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(closed);
    EXPECT_EQ(StateOf("soon_dialogue"), DialogueState::NOT_SHOWN);
}

}  // namespace
}  // namespace Testing
