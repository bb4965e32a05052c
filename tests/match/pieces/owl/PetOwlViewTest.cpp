#include "match/pieces/owl/PetOwlView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "events/EventManager.h"
#include "match/pieces/owl/PetOwl.h"
#include "platform/GameObject.h"
#include "tests/match/pieces/WinStreakStandIn.h"
#include "tests/support/EngineTest.h"

namespace {

using Quenzal::Events::EventManager;
using namespace Velmoran::Game::Match;
using namespace Tovask::Events;
using Testing::WinStreakStandIn;

// The owl on a level screen of its own, its clips timed by the shipped
// clip table (a jump of 0.8 s, success and failure starts of 1 s, idles of
// up to 2.4 s), shown for an active win streak.
class PetOwlViewTest : public Testing::EngineTest {
protected:
    PetOwlView& Show(bool streakActive) {
        streak.Active = streakActive;
        PetOwlView& view = PetOwlView::Create(*Engine::GameObject::Create("LevelStarter"));
        auto& owl = view.Object().AddComponent<PetOwl>();
        owl.Configure(view, streak, random);
        owl.PostStart();
        Frames(1);
        return view;
    }

    WinStreakStandIn streak;
    Engine::RandomStream random{5};
};

struct Reaction {
    const char* event;
    std::function<void()> fire;
    std::string now;      // the pose right after (a prefix)
    double seconds;       // then, after this long,
    std::string later;    // this pose, tinted
};

// Each event the owl hears plays its reaction on the picture: the start
// pose at once, then the loop it settles in.
TEST_F(PetOwlViewTest, EachEventPlaysItsReactionOnThePicture) {
    const Reaction reactions[] = {
        {"extra moves", [] { EventManager::Fire(Level_ExtraMovesAdded{5}); }, "idle_happy_jump", 1.0, "idle_happy"},
        {"powerup tapped", [] { EventManager::Fire(Level_PowerupTapped{}); }, "idle_happy_jump", 1.0, "idle_happy"},
        {"level won", [] { EventManager::Fire(Level_Completed{true}); }, "ok_start", 1.2, "ok_idle"},
        {"level lost", [] { EventManager::Fire(Level_Completed{false}); }, "fail_start", 1.2, "fail_idle"},
        // Sad once the idle playing now has ended.
        {"low moves", [] { EventManager::Fire(Level_MovesWarningShown{}); }, "idle_", 2.5, "idle_sad"},
    };
    for (const Reaction& reaction : reactions) {
        SCOPED_TRACE(reaction.event);
        PetOwlView& view = Show(true);
        ASSERT_TRUE(view.Pose().starts_with("idle_")) << view.Pose();
        reaction.fire();
        Frames(1);
        EXPECT_TRUE(view.Pose().starts_with(reaction.now)) << view.Pose();
        Frames(static_cast<int>(reaction.seconds * 60));
        EXPECT_EQ(view.Pose(), reaction.later);
        const Engine::Color tint = view.Body()->GetColor();
        EXPECT_FALSE(tint.r == 1 && tint.g == 1 && tint.b == 1) << "the pose shows on the picture";
        Engine::Destroy(view.Object());
    }
}

// After a reaction, a finished move brings back the plain random idles.
TEST_F(PetOwlViewTest, AFinishedMoveEndsTheReactionAndAHiddenOwlShowsNothing) {
    PetOwlView& view = Show(true);
    EventManager::Fire(Level_ExtraMovesAdded{5});
    Frames(60);
    EventManager::Fire(Finish_Move{});
    Frames(1);
    EXPECT_TRUE(view.Pose().starts_with("idle_") && view.Pose() != "idle_happy") << view.Pose();

    PetOwlView& hidden = Show(false);
    EXPECT_FALSE(hidden.Object().ActiveInHierarchy());
    EXPECT_TRUE(hidden.Pose().empty());
}

}  // namespace
