/*
 * Drives one window at a time through its controller and checks the states it passes, the order of
 * its events and the time each animation takes. A test first redefines the template if it needs
 * special settings, then opens the window with OpenNow, which returns while the window is normally
 * still in Appear, and runs frames to move it on. A WindowJournal hears only what happens after it
 * is built, so where it is declared decides which events a test sees.
 */
#include "presentation/windows/WindowController.h"

#include <gtest/gtest.h>

#include "tests/presentation/windows/WindowFixture.h"

namespace Testing {
namespace {

using Start = WindowController::StartAnimType;
using End = WindowController::EndAnimType;
using Strings = std::vector<std::string>;

class WindowControllerTest : public WindowTest {};

TEST_F(WindowControllerTest, ShowAndHideFireTheirEventsInOrder) {
    WindowJournal journal;
    WindowController& w = OpenNow<AlphaWindow>();
    EXPECT_EQ(w.State(), WindowState::Appear);
    // OpenNow loads and shows within the call, so just the Appear pair is there. Even without an
    // animation the window becomes Shown in a later frame, which is why the test runs frames
    // before hiding it.
    EXPECT_EQ(journal.lines, (Strings{"Appear:Alpha", "State:Alpha:Appear"}));
    EXPECT_TRUE(w.IsInteractable());

    Frames(2);
    EXPECT_EQ(w.State(), WindowState::Shown);
    w.Hide();
    EXPECT_EQ(w.State(), WindowState::Disapper);
    EXPECT_FALSE(w.IsInteractable());
    Frames(2);
    // In each pair the specific event comes before the state change that belongs to it. Listeners
    // of Window_StateChange therefore run second.
    EXPECT_EQ(journal.lines, (Strings{"Appear:Alpha", "State:Alpha:Appear", "Show:Alpha", "State:Alpha:Shown",
                                      "Disapper:Alpha", "State:Alpha:Disapper", "Hide:Alpha", "State:Alpha:Hidden"}));
    EXPECT_FALSE(w.Object().ActiveSelf());
    // A hidden window that is kept moves back under the manager's object, away from the canvas it
    // was shown on.
    EXPECT_EQ(w.Object().Parent(), &Manager().Object());
}

// A listener of Window_Appear closes the window at once: it hides inside the
// listener, and the Appear state change is never announced.
class ClosesOnAppear {
public:
    ClosesOnAppear()
        : heard_(Quenzal::Events::EventManager::Subscribe<Quenzal::Events::Window_Appear>(this, &ClosesOnAppear::On)) {}
    // The subscription is bound to the address of this object, so copies are ruled out.
    ClosesOnAppear(const ClosesOnAppear&) = delete;
    ClosesOnAppear& operator=(const ClosesOnAppear&) = delete;
    void On(const Quenzal::Events::Window_Appear& e) {
        if (auto* w = e.Window.Get()) w->ForceHide();
    }

private:
    Quenzal::Events::Subscription heard_;
};

TEST_F(WindowControllerTest, AHandlerThatHidesTheWindowOnAppearWinsOverTheShow) {
    // The journal subscribes before the closer, and its Appear line comes ahead of the lines that
    // the nested hide produces.
    WindowJournal journal;
    {
        // The inner scope ends the closer before the frames run, so the later checks see only what
        // the hide inside the listener left behind.
        ClosesOnAppear closer;
        WindowController& w = OpenNow<AlphaWindow>();
        EXPECT_EQ(w.State(), WindowState::Hidden);
    }
    Frames(3);
    EXPECT_EQ(journal.lines, (Strings{"Appear:Alpha", "Disapper:Alpha", "State:Alpha:Disapper", "Hide:Alpha",
                                      "State:Alpha:Hidden"}));
    EXPECT_FALSE(Manager().HasWindows());
}

TEST_F(WindowControllerTest, HideWhileAppearingAndShowWhileHidingAreIgnored) {
    // Both animations take time (0.5 s to be shown, 0.636 s to fade), which holds the window in
    // Appear and then in Disapper while the ignored calls are made.
    Define<AlphaWindow>("Alpha", {.startAnim = Start::FromLeft, .endAnim = End::FadeOut});
    WindowController& w = OpenNow<AlphaWindow>();
    w.Hide();
    EXPECT_EQ(w.State(), WindowState::Appear);
    RunUntil([&] { return w.IsVisible(); });
    w.Hide();
    w.Show();
    EXPECT_EQ(w.State(), WindowState::Disapper);
}

struct ShowTiming {
    Start anim;
    double shownAfter;
};

// Each row of the table runs as its own test with a fresh fixture, so no window or template
// carries over from one animation to the next.
class ShowTimingTest : public WindowControllerTest, public ::testing::WithParamInterface<ShowTiming> {};

TEST_P(ShowTimingTest, BecomesShownAtTheAnimationsCallbackTime) {
    Define<AlphaWindow>("Alpha", {.startAnim = GetParam().anim});
    WindowJournal journal;
    WindowController& w = OpenNow<AlphaWindow>();
    const double opened = Engine::Time::TimeSinceStart();
    RunUntil([&] { return w.IsVisible(); });
    // No frame passes between the opening and the reading of the clock, so the difference is the
    // animation's own time. NoAnim expects 0 and passes with one frame (1/60 s) because the
    // tolerance is one and a half. A window that did not get shown would leave shownAt at -1 and
    // fail.
    EXPECT_NEAR(journal.shownAt - opened, GetParam().shownAfter, 1.5 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(EveryShow, ShowTimingTest,
                         ::testing::Values(ShowTiming{Start::NoAnim, 0}, ShowTiming{Start::ScaleUp, 0.1},
                                           ShowTiming{Start::FromLeft, 0.5}, ShowTiming{Start::FromRight, 0.5},
                                           ShowTiming{Start::FromTop, 0.25}, ShowTiming{Start::FromDown, 0.5},
                                           ShowTiming{Start::RotateScaleUp, 0.5},
                                           ShowTiming{Start::EventStartShow, 0.5}));

struct HideTiming {
    End anim;
    double hiddenAfter;
};

class HideTimingTest : public WindowControllerTest, public ::testing::WithParamInterface<HideTiming> {};

TEST_P(HideTimingTest, ReachesHiddenWhenTheHideAnimationEnds) {
    Define<AlphaWindow>("Alpha", {.endAnim = GetParam().anim});
    WindowJournal journal;
    WindowController& w = OpenNow<AlphaWindow>();
    // Hide() is ignored while the window is appearing, so it must be shown before the clock for
    // the hide can start.
    RunUntil([&] { return w.IsVisible(); });
    w.Hide();
    const double hid = Engine::Time::TimeSinceStart();
    RunUntil([&] { return w.State() == WindowState::Hidden; });
    EXPECT_NEAR(journal.hiddenAt - hid, GetParam().hiddenAfter, 1.5 * kFrame);
    // The slides and the scaling also end with an alpha of 0, not just the fade. NoAnim leaves the
    // alpha at 1.
    EXPECT_FLOAT_EQ(w.Object().GetComponent<Engine::CanvasGroup>()->Alpha(),
                    GetParam().anim == End::NoAnim ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryHide, HideTimingTest,
                         ::testing::Values(HideTiming{End::NoAnim, 0}, HideTiming{End::ScaleDown, 0.15},
                                           HideTiming{End::ToLeft, 1.5}, HideTiming{End::ToRight, 1.5},
                                           HideTiming{End::ToTop, 1.5}, HideTiming{End::ToDown, 1.5},
                                           HideTiming{End::FadeOut, 0.636}));

TEST_F(WindowControllerTest, ASlideInSettlesBackWhereItStarted) {
    Define<AlphaWindow>("Alpha", {.startAnim = Start::FromLeft});
    WindowController& w = OpenNow<AlphaWindow>();
    auto* rect = w.CachedTransform();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -3000);
    // The window counts as shown after 0.5 s, but the run is much longer so that any movement
    // outlasting that moment has ended before the position is compared.
    RunUntil([] { return false; }, 2.5);
    EXPECT_NEAR(rect->AnchoredPosition().x, 0, 1e-3);
    EXPECT_NEAR(w.Object().LocalScale().x, 1, 1e-3);
    EXPECT_FLOAT_EQ(w.Object().GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
}

TEST_F(WindowControllerTest, ForceShowWhileHidingJumpsTheHideWithoutReachingHidden) {
    Define<AlphaWindow>("Alpha", {.endAnim = End::FadeOut});
    WindowController& w = OpenNow<AlphaWindow>();
    Frames(2);
    w.Hide();
    Frames(5);
    // Built in the middle of the hide, the journal holds only what ForceShow causes. Its first
    // line is a new Appear, with no Hide or Hidden line for the interrupted fade.
    WindowJournal journal;
    w.ForceShow();
    EXPECT_EQ(w.State(), WindowState::Shown);
    EXPECT_EQ(journal.lines, (Strings{"Appear:Alpha", "State:Alpha:Appear:force", "Show:Alpha", "State:Alpha:Shown"}));
    // One second is longer than the 0.636 s fade, so a leftover of the interrupted hide would have
    // changed the state or the stack by now.
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(w.State(), WindowState::Shown);
    EXPECT_EQ(StackNames(), Strings{"Alpha"});
}

TEST_F(WindowControllerTest, KillLeavesTheObjectWhereItIsAndDestroyRemovesIt) {
    WindowController& kept = OpenNow<AlphaWindow>();
    Engine::GameObject* parent = kept.Object().Parent();
    kept.Kill();
    EXPECT_EQ(kept.State(), WindowState::Hidden);
    // Unlike a normal hide, Kill does not move the object back under the manager.
    EXPECT_EQ(kept.Object().Parent(), parent);

    Define<BetaWindow>("Beta", {.hideAction = WindowController::HideActionType::Destroy});
    WindowJournal journal;
    WindowController& gone = OpenNow<BetaWindow>();
    // With HideAction Destroy the reference returned by OpenNow is dead after ForceHide. The Ref
    // can still be asked, and it turns false once the object is gone.
    Engine::Ref<Engine::GameObject> object(&gone.Object());
    gone.ForceHide();
    EXPECT_FALSE(object);
    // The line carries the name Beta and not "null", so the event was sent while the window still
    // existed.
    EXPECT_EQ(journal.lines.back(), "State:Beta:Hidden");
}

TEST_F(WindowControllerTest, DelayedShowWaitsSuspendedThenShows) {
    WindowController& w = OpenNow<AlphaWindow>();
    w.ForceHide();
    w.DelayedShow(0.5f);
    EXPECT_TRUE(w.IsSuspended());
    RunUntil([] { return false; }, 0.4);
    EXPECT_TRUE(w.IsSuspended());
    // Together with the 0.4 s before, the limit comes to 0.7 s, which leaves room for the 0.5 s
    // delay and the frame in which the window becomes shown.
    RunUntil([&] { return w.IsVisible(); }, 0.3);
    EXPECT_TRUE(w.IsVisible());
}

TEST_F(WindowControllerTest, TheHideButtonHidesAShownWindow) {
    WindowController& w = OpenNow<AlphaWindow>();
    Frames(2);
    w.HideButton->Click();
    EXPECT_EQ(w.State(), WindowState::Disapper);
}

TEST_F(WindowControllerTest, AWindowWithoutTypeIsReported) {
    Define<AlphaWindow>("Alpha", {.type = WindowType::None});
    OpenNow<AlphaWindow>();
    EXPECT_TRUE(LoggedContaining("WindowController: Unknown window type!"));
}

}  // namespace
}  // namespace Testing
