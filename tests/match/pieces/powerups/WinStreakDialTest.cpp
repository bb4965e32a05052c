/*
 * Checks a dial that counts powerup activations into a win streak's progress, first by itself and
 * then drawn over a level's board. The dial works on the streak it was given, so the tests read
 * the outcome from streak.Progress as well as from the dial. In the drawn tests a fired powerup
 * event raises the progress at once, while the ring waits for a spark to land. The streak has to
 * be filled in before PostStart, and the view is attached after it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "events/EventManager.h"
#include "match/pieces/powerups/WinStreakDial.h"
#include "match/view/WinStreakDialView.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "tests/match/pieces/WinStreakStandIn.h"
#include "tests/match/pieces/powerups/PowerupsLevel.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;

// Tiers count from 1, so tier 1 needs 5 steps and tier 2 needs 10; tier 0 and tiers above 2 have
// no entry here.
WinStreakStandIn Streak(bool active, int tier, int progress) {
    WinStreakStandIn streak;
    streak.Active = active;
    streak.Tier = tier;
    streak.Progress = progress;
    streak.Tiers = {{5, {"BAT"}}, {10, {"ROCKET"}}};
    return streak;
}

TEST(WinStreakDialTest, EachActivationFillsOneStepUpToTheTier) {
    WinStreakStandIn streak = Streak(true, 2, 8);
    WinStreakDial dial(streak);
    dial.PostStart();
    EXPECT_EQ(dial.DegreesCount(), 10);
    EXPECT_EQ(dial.OnPowerupActivated(), 9);
    EXPECT_EQ(dial.OnPowerupActivated(), 10);
    EXPECT_EQ(dial.OnPowerupActivated(), std::nullopt);  // full: the third spark does not fly
    EXPECT_EQ(streak.Progress, 10);
    EXPECT_TRUE(dial.IsReady());
    EXPECT_FLOAT_EQ(dial.CalcAmount(5), 0.5f);
    dial.ResetDegrees();
    EXPECT_TRUE(dial.IsEmpty());
    EXPECT_FALSE(dial.IsReady());
}

TEST(WinStreakDialTest, AnInactiveStreakOrTierZeroNeverFills) {
    // The loop variable is a copy that outlives the dial built on it, so it can show whether a
    // refused activation changed the stored 3.
    for (WinStreakStandIn streak : {Streak(false, 2, 3), Streak(true, 0, 3)}) {
        WinStreakDial dial(streak);
        dial.PostStart();
        EXPECT_EQ(dial.DegreesCount(), 0);
        EXPECT_FALSE(dial.IsListening());
        EXPECT_EQ(dial.OnPowerupActivated(), std::nullopt);
        EXPECT_EQ(streak.Progress, 3);
        EXPECT_FALSE(dial.IsReady());
        // With 0 steps there is no share to work out, so a progress of 3 gives the minimum.
        EXPECT_FLOAT_EQ(dial.CalcAmount(3), dial.MinAmount);
    }
}

// The dial drawn on a screen canvas over a level's board.
class WinStreakDialViewTest : public PowerupFlowTest {
protected:
    WinStreakDialViewTest() {
        auto& camera = *Engine::GameObject::Create("MainCamera");
        camera.SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>();
        world_ = Engine::GameObject::Create("Scene").get();
        board_ = Engine::GameObject::Create("Board", world_).get();
        view_.ConnectBoard(*board_, level_.model().GetField(), *world_);
        Frames(1);
    }
    // Members are destroyed in reverse order, so view_ goes before level_. The dial inside level_
    // must let go of the view first, or it would be left with a pointer to a destroyed object.
    ~WinStreakDialViewTest() override { level_.dial().SetView(nullptr, false); }

    // Overwrites the level's own streak in place, because that is the object its dial works on. A
    // test may call this repeatedly to restart the dial with new values.
    void Start(bool active, int tier, int progress, bool hasAnyPet = false) {
        WinStreakStandIn& streak = level_.winStreak();
        streak = Streak(active, tier, progress);
        level_.dial().PostStart();
        level_.dial().SetView(&view_, hasAnyPet);
    }
    float RingFill() const { return view_.Ring()->MaterialInstance().GetFloat(WinStreakDialView::FillProperty); }
    int Sparks() const {
        int count = 0;
        // A destroyed spark can still be listed among the children, so it is left out of the
        // count.
        for (const auto& child : world_->Children()) count += child->Name() == "DialSpark" && !child->IsDestroyed();
        return count;
    }
    static void Activated(float delay) {
        Quenzal::Events::EventManager::Fire(
            Tovask::Events::Level_PowerupActivated{PowerupKind::BOMB, {1, 0}, delay});
    }

    PowerupsLevel level_{{"A B C", "C A B"}};
    Engine::GameObject* world_ = nullptr;
    Engine::GameObject* board_ = nullptr;
    static Engine::GameObject& NewCanvas() {
        auto& canvas = *Engine::GameObject::Create("Screen");
        canvas.AddComponent<Engine::Canvas>();
        return canvas;
    }
    WinStreakDialView view_{NewCanvas(), [] {}};
};

TEST_F(WinStreakDialViewTest, TheRingShowsTheStoredStepsOfTheTierAndTheIconItsTier) {
    struct Case {
        bool active;
        int tier, progress;
        bool pet;
        bool dial, nest;
        const char* icon;
        float fill;
    };
    const Case cases[] = {
        {true, 2, 0, false, true, false, "dial/tier_2", 0},
        {true, 2, 5, false, true, false, "dial/tier_2", 0.5f},
        {true, 1, 5, true, true, false, "dial/tier_1", 1},
        {true, 0, 3, false, true, false, "dial/tier_0", 0},  // no tier: never fills
        {true, 5, 3, false, true, false, "dial/tier_0", 0},  // no such tier: the icon stays
        {false, 2, 5, true, false, true, "dial/tier_0", 0},  // off: the pets' nest in its place
        {false, 2, 5, false, false, false, "dial/tier_0", 0},
    };
    // The rows share one level and one view, so their order matters: the tier 5 row keeps the
    // tier_0 icon set by the row before it.
    for (const Case& c : cases) {
        Start(c.active, c.tier, c.progress, c.pet);
        const std::string label = std::to_string(c.tier) + "/" + std::to_string(c.progress);
        EXPECT_EQ(view_.DialObject()->ActiveSelf(), c.dial) << label;
        EXPECT_EQ(view_.NestObject()->ActiveSelf(), c.nest) << label;
        if (!c.active) continue;
        EXPECT_FLOAT_EQ(RingFill(), c.fill) << label;
        EXPECT_FLOAT_EQ(view_.Ring()->FillAmount(), c.fill) << label;
        EXPECT_EQ(view_.DialObject()->FindChild("DialIcon")->GetComponent<Engine::Image>()->Sprite(), c.icon) << label;
    }
    EXPECT_EQ(ErrorsLogged("PetDial icon for tier 5 not found"), 1u);
}

// Three powerups of one chain at 8 of 10: the progress is stored at once,
// two sparks fly (the first after its powerup's delay, so it lands last)
// and the ring fills to the full dial as they land; emptying turns it back.
TEST_F(WinStreakDialViewTest, EachStepSendsASparkThatFillsTheRingWhenItLands) {
    Start(true, 2, 8);
    // This activation takes step 9 but its spark waits 0.4, the second takes step 10 and flies
    // now, and the third finds the dial full.
    Activated(0.4f);
    Activated(0);
    Activated(0);
    EXPECT_EQ(level_.winStreak().Progress, 10);
    EXPECT_EQ(Sparks(), 1) << "the delayed one waits";
    RunFor(0.41);
    EXPECT_EQ(Sparks(), 2);
    EXPECT_FLOAT_EQ(RingFill(), 0.8f) << "nothing has landed";
    RunFor(3);
    EXPECT_EQ(Sparks(), 0);
    EXPECT_FLOAT_EQ(RingFill(), 1);
    level_.dial().ResetDegrees();
    EXPECT_EQ(level_.winStreak().Progress, 0);
    RunFor(WinStreakDialView::FillDuration + 0.01);
    EXPECT_FLOAT_EQ(RingFill(), 0);
}

// The move ends, and the dial is emptied, before a spark lands.
TEST_F(WinStreakDialViewTest, ASparkLandingOnAnEmptiedDialFillsNothing) {
    Start(true, 2, 3);
    Activated(0.3f);
    EXPECT_EQ(level_.winStreak().Progress, 4);
    level_.dial().ResetDegrees();
    // Covers the 0.3 delay and the flight. Had the spark brought its step with it, the ring would
    // show 4 of 10, or 0.4, instead of 0.
    RunFor(3);
    EXPECT_EQ(Sparks(), 0);
    EXPECT_FLOAT_EQ(RingFill(), 0);
}

}  // namespace
}  // namespace Testing
