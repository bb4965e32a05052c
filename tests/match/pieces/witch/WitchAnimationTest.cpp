/*
 * Plays level events to a witch and checks the state she enters and the animation on track 0 of
 * her skeleton. The events are stored as callables, so a table row can list a sequence and the
 * test fires it in order. They go out through EventManager and not to the witch directly, so she
 * has to exist and have begun before they are fired.
 */
#include "match/pieces/witch/WitchAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace MatchPiecesTesting {
namespace {

using Quenzal::Events::EventManager;
using Velmoran::Game::Character::WitchAnimation;
using Velmoran::State::BoosterName;
using State = WitchAnimation::State;
namespace Events = Tovask::Events;

using Fire = std::function<void()>;
const Fire kTutorialStarted = [] { EventManager::Fire(Events::Level_TutorialStarted{"tut"}); };
const Fire kTutorialCompleted = [] { EventManager::Fire(Events::Level_TutorialCompleted{"tut"}); };
const Fire kBoosterActivated = [] { EventManager::Fire(Events::Level_InLevelBoosterActivated{BoosterName::WITCH_HAT}); };
const Fire kBoosterDeactivated = [] {
    EventManager::Fire(Events::Level_InLevelBoosterDeactivated{BoosterName::WITCH_HAT});
};
const Fire kBoosterUsed = [] { EventManager::Fire(Events::Level_InLevelBoosterUsed{BoosterName::WITCH_HAT}); };
const Fire kCombo = [] {
    EventManager::Fire(Events::Level_PowerupsComboActivated{Velmoran::Game::Match::PowerupsComboKind{}, {3, 3}, 0});
};
const Fire kGoalCompleted = [] { EventManager::Fire(Events::Level_GoalCompleted{"apple"}); };
const Fire kSublevelCompleted = [] { EventManager::Fire(Events::Level_SublevelCompleted{0}); };
// A win and a loss are one event told apart by its flag.
const Fire kWon = [] { EventManager::Fire(Events::Level_Completed{true}); };
const Fire kLost = [] { EventManager::Fire(Events::Level_Completed{false}); };
const Fire kExtraMoves = [] { EventManager::Fire(Events::Level_ExtraMovesAdded{5}); };
const Fire kStartMove = [] { EventManager::Fire(Events::Start_Move{}); };

class WitchAnimationTest : public Testing::EngineTest {
protected:
    // A witch that has begun; the stick hides while her book is open.
    void MakeWitch() {
        object_ = Engine::GameObject::Create("Witch").get();
        stick_ = Engine::GameObject::Create("Stick", object_).get();
        skeleton_ = &object_->AddComponent<Engine::SkeletonAnimation>();
        witch_ = &object_->AddComponent<WitchAnimation>();
        witch_->Configure(*skeleton_, stick_, nullptr, {"anim_book_start", "anim_book_idle"});
        Frames(1);
    }
    // Destruction gets a frame to take effect before the next witch is made, so that the old one
    // does not answer the next row's events. The raw pointers are stale from here until MakeWitch
    // sets them again.
    void DropWitch() {
        Engine::Destroy(*object_);
        Frames(1);
    }
    // Gives an empty string when track 0 has no entry, which is what the table expects of a witch
    // who has not reacted yet.
    std::string Playing() const {
        const auto entry = skeleton_->Current(0);
        return entry ? entry->animation : "";
    }

    Engine::GameObject* object_ = nullptr;
    Engine::GameObject* stick_ = nullptr;
    Engine::SkeletonAnimation* skeleton_ = nullptr;
    WitchAnimation* witch_ = nullptr;
};

// Each run of events, from the idle witch: her state and what she plays.
TEST_F(WitchAnimationTest, EachEventLeadsToItsStateAndAnimation) {
    // The current state decides how an event is answered. Using a booster ends in anim_book_final
    // from a tutorial but in anim_pricel_final from aiming, and extra moves leave a win alone but
    // bring her back from a loss to IDLE. When a tutorial ends, the state is still TUTOR_IDLE
    // because the closing animation has just started.
    const struct {
        const char* what;
        std::vector<Fire> events;
        State state;
        std::string playing;
    } cases[] = {
        {"a move", {kStartMove}, State::IDLE, ""},
        {"a tutorial", {kTutorialStarted}, State::TUTOR_IDLE, "anim_book_start"},
        {"a goal during a tutorial", {kTutorialStarted, kGoalCompleted}, State::TUTOR_IDLE, "anim_book_start"},
        {"a tutorial's end", {kTutorialStarted, kTutorialCompleted}, State::TUTOR_IDLE, "anim_book_final"},
        {"a booster selected", {kBoosterActivated}, State::BOOST_IDLE, "anim_pricel_start"},
        {"a combo while aiming", {kBoosterActivated, kCombo}, State::BOOST_IDLE, "anim_pricel_start"},
        {"a booster used", {kBoosterActivated, kBoosterUsed}, State::BOOST_USE, "anim_pricel_final"},
        {"a booster used in a tutorial", {kTutorialStarted, kBoosterUsed}, State::BOOST_USE, "anim_book_final"},
        {"a combo", {kCombo}, State::POWERUP_USE, "anim_big_booster"},
        {"a goal", {kGoalCompleted}, State::WIN_IDLE, "anim_idle_happy_dance"},
        {"a room", {kSublevelCompleted}, State::WIN_IDLE, "anim_idle_happy_dance"},
        {"a win", {kWon}, State::WIN_IDLE, "anim_winner_long"},
        {"extra moves after a win", {kWon, kExtraMoves}, State::WIN_IDLE, "anim_winner_long"},
        {"a loss", {kLost}, State::LOSE_IDLE, "anim_5_hodov_close_face_start"},
        {"extra moves after a loss", {kLost, kExtraMoves}, State::IDLE, "anim_idle_happy"},
    };
    for (const auto& run : cases) {
        MakeWitch();
        // No frame runs between the events and the checks, so these are the immediate reactions,
        // before a one-shot animation can end and hand over to an idle.
        for (const Fire& fire : run.events) fire();
        EXPECT_EQ(witch_->GetState(), run.state) << run.what;
        EXPECT_EQ(Playing(), run.playing) << run.what;
        DropWitch();
    }
}

// A one-shot reaction ends in an idle; after a quiet while the idle is a
// thinking one, and the one after it a plain idle again. The open book hides
// the stick.
TEST_F(WitchAnimationTest, AReactionEndsInAnIdleAndAQuietWhileInAThinkingOne) {
    MakeWitch();
    kTutorialStarted();
    EXPECT_FALSE(stick_->ActiveSelf());
    kTutorialCompleted();
    EXPECT_TRUE(stick_->ActiveSelf());
    // Long enough for the closing book animation to end, which is what takes the state from
    // TUTOR_IDLE to IDLE.
    Frames(60);
    EXPECT_EQ(witch_->GetState(), State::IDLE);
    const std::vector<std::string> idles{"anim_idle", "anim_idle_2"};
    EXPECT_NE(std::find(idles.begin(), idles.end(), Playing()), idles.end()) << Playing();

    // Shortened after the plain idle has been checked; set earlier, the thinking could have begun
    // within the first 60 frames.
    witch_->thinkingAnimDelay = 0.1f;
    Frames(60);
    // The 60 frames may stop at different stages of the thinking, so the check accepts four names.
    const std::vector<std::string> thinking{"anim_dumaet_start", "anim_dumaet_idle", "anim_dumaet_final",
                                            "anim_idle_happy_loooking_up"};
    EXPECT_NE(std::find(thinking.begin(), thinking.end(), Playing()), thinking.end()) << Playing();
}

}  // namespace
}  // namespace MatchPiecesTesting
