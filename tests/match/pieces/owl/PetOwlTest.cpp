/*
 * Checks which clips the owl asks its view to play as level events arrive. The owl gets a view
 * that turns each call into a line of text, and the tests fire events through the EventManager and
 * compare the lines. Tests of reactions first clear the line left by the opening idle.
 */
#include "match/pieces/owl/PetOwl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "tests/match/pieces/WinStreakStandIn.h"
#include "tests/support/EngineTest.h"

namespace {

using ::testing::ElementsAre;
using Quenzal::Events::EventManager;
using Velmoran::Game::Match::IPetOwlView;
using Velmoran::Game::Match::OwlAnimation;
using Velmoran::Game::Match::OwlClip;
using Velmoran::Game::Match::PetOwl;
using Testing::WinStreakStandIn;

// The index stays in an idle's name, while a clip not listed becomes "other" and so fails a
// comparison instead of passing unnoticed.
std::string Name(OwlAnimation animation) {
    switch (animation.Clip) {
        case OwlClip::Idle: return "idle" + std::to_string(animation.IdleIndex);
        case OwlClip::IdleSad: return "sad";
        case OwlClip::IdleHappyJump: return "jump";
        case OwlClip::IdleHappy: return "happy";
        case OwlClip::FailStart: return "fail";
        case OwlClip::FailIdle: return "fail idle";
        default: return "other";
    }
}

// Each clip lasts a second; every call noted.
class RecordingOwl final : public IPetOwlView {
public:
    int IdleCount() const override { return 2; }
    // This length is where the "after 1" in the expected lines comes from.
    float Length(OwlAnimation) const override { return 1.0f; }
    void Set(OwlAnimation animation, bool loop) override { lines.push_back("set " + Name(animation) + Loop(loop)); }
    void Queue(OwlAnimation animation, bool loop, float delay) override {
        // The cast drops fractions: a delay of 1.0 reads "after 1", but 0.9 would read "after 0".
        lines.push_back("queue " + Name(animation) + Loop(loop) + " after " + std::to_string(static_cast<int>(delay)));
    }
    void Hide() override { lines.push_back("hidden"); }
    std::vector<std::string> lines;

private:
    static std::string Loop(bool loop) { return loop ? " looping" : ""; }
};

class PetOwlTest : public Testing::EngineTest {
protected:
    // Configure comes before PostStart, which is called by hand. Set the streak before calling
    // this, as the opening idle is already noted on return.
    PetOwl& Owl() {
        auto& owl = Engine::GameObject::Create("owl")->AddComponent<PetOwl>();
        owl.Configure(view, streak, random);
        owl.PostStart();
        return owl;
    }

    RecordingOwl view;
    WinStreakStandIn streak;
    Engine::RandomStream random{3};
};

TEST_F(PetOwlTest, WithoutTheOwlAndWithoutAWinStreakItIsHiddenAndReactsToNothing) {
    PetOwl& owl = Owl();
    // Fired once the owl is hidden; the single line below shows that no jump was added.
    EventManager::Fire(Tovask::Events::Level_ExtraMovesAdded{5});

    EXPECT_THAT(view.lines, ElementsAre("hidden"));
    EXPECT_FALSE(owl.Object().ActiveSelf());
}

TEST_F(PetOwlTest, ExtraMovesMakeItJumpUntilTheNextMoveEndsThenTheLowMovesWarningMakesItSad) {
    streak.Active = true;
    Owl();
    ASSERT_EQ(view.lines.size(), 1u);  // a random idle
    view.lines.clear();

    EventManager::Fire(Tovask::Events::Level_ExtraMovesAdded{5});
    // At 60 frames a second this is 2.5 s, well past the one-second clips, so a random idle would
    // have had time to show up.
    Frames(150);  // no random idle cuts in
    EXPECT_THAT(view.lines, ElementsAre("set jump", "queue happy looping after 1"));

    view.lines.clear();
    EventManager::Fire(Tovask::Events::Finish_Move{});
    EXPECT_EQ(view.lines.size(), 1u);
    // Only the start is compared, because the idle's index is random.
    EXPECT_EQ(view.lines[0].rfind("set idle", 0), 0u);

    view.lines.clear();
    EventManager::Fire(Tovask::Events::Level_MovesWarningShown{});
    // After the warning a finished move queues the sad loop again instead of a random idle, hence
    // two equal lines. Both are queued, not set, so neither cuts off the clip now playing.
    EventManager::Fire(Tovask::Events::Finish_Move{});
    Frames(150);
    EXPECT_THAT(view.lines, ElementsAre("queue sad looping after 0", "queue sad looping after 0"));
}

TEST_F(PetOwlTest, ALostLevelPlaysTheFailureThenLoopsItsIdle) {
    streak.Active = true;
    Owl();
    view.lines.clear();

    // The failure clip is set at once and its loop queued behind it by that clip's length of 1 s.
    EventManager::Fire(Tovask::Events::Level_Completed{false});

    EXPECT_THAT(view.lines, ElementsAre("set fail", "queue fail idle looping after 1"));
}

}  // namespace
