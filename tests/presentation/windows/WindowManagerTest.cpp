/*
 * Tests the manager as a whole: how it loads windows, keeps them in a stack, queues requests for
 * later, places the dimming background and closes windows on request. An asynchronous open counts
 * as a window from the call on, reaches the stack when a later frame has loaded it, and leaves it
 * as soon as its hide begins. Most tests run two frames after an opening, because a window that is
 * still appearing ignores Hide(). The manager's state is read through StackNames, CurrentWindow
 * and HasWindows, and its reports through the log.
 */
#include "presentation/windows/WindowManager.h"

#include <gtest/gtest.h>

#include "platform/ui/CanvasWalk.h"
#include "state/pause/PauseController.h"
#include "tests/presentation/windows/WindowFixture.h"

namespace Testing {
namespace {

using Start = WindowController::StartAnimType;
using Strings = std::vector<std::string>;
using Quenzal::State::PauseController;

class WindowManagerTest : public WindowTest {
protected:
    bool Paused() { return PauseController::Instance()->IsPaused(); }
    WindowController* Find(const std::string& name) {
        for (auto* w : Manager().Windows())
            if (w->Object().Name() == name) return w;
        return nullptr;
    }
};

TEST_F(WindowManagerTest, AnAsynchronousOpenDropsOtherOpensAndCountsAsAWindowUntilShown) {
    int alphaShows = 0, betaShows = 0;
    // The callback does not run inside this call but in the next frame, once the load is done.
    // Until then the load itself makes HasWindows() true and pauses the game.
    WindowManager::ShowWindow<AlphaWindow>([&](AlphaWindow& w) {
        ++alphaShows;
        w.Show();
    });
    EXPECT_TRUE(Manager().HasWindows());
    EXPECT_TRUE(Paused());
    WindowManager::ShowWindow<BetaWindow>([&](BetaWindow&) { ++betaShows; });
    // A load is under way, so this request opens nothing either, although it is the variant that
    // can queue.
    WindowManager::ShowOrEnqueueSingleWindow<BetaWindow>([&](BetaWindow&) { ++betaShows; });

    Frames(1);
    EXPECT_EQ(alphaShows, 1);
    // The pause belongs to the load and not to the window: it ends here although Alpha is open and
    // HasWindows() stays true.
    EXPECT_FALSE(Paused());
    EXPECT_EQ(StackNames(), Strings{"Alpha"});
    EXPECT_TRUE(Manager().HasWindows());
    EXPECT_EQ(Manager().CurrentWindow()->Object().Parent(), uiCanvas_.get());
    Frames(5);
    EXPECT_EQ(betaShows, 0);
}

// A window of the type left out does not count; any other open or loading one does.
TEST_F(WindowManagerTest, WindowsButOneTypeCountEveryOtherOpenOrLoadingWindow) {
    Define<AlphaWindow>("Alpha", {.type = WindowType::PreLoadingWindow});
    OpenNow<AlphaWindow>();
    Frames(1);
    EXPECT_FALSE(Manager().HasWindowsBut(WindowType::PreLoadingWindow)) << "the loading screen alone";
    EXPECT_TRUE(Manager().HasWindowsBut(WindowType::RateUsWindow));
    // This open is asynchronous, so the next check meets Beta as a pending load. One frame later
    // it is on the stack and the same answer has to come from there.
    WindowManager::ShowWindow<BetaWindow>([](BetaWindow& w) { w.Show(); });
    EXPECT_TRUE(Manager().HasWindowsBut(WindowType::PreLoadingWindow)) << "another loading";
    Frames(1);
    EXPECT_EQ(StackNames(), (Strings{"Alpha", "Beta"}));
    EXPECT_TRUE(Manager().HasWindowsBut(WindowType::PreLoadingWindow)) << "another open";
}

TEST_F(WindowManagerTest, AMissingTemplateOrClassIsReportedAndReleasesTheLoad) {
    WindowManager::ShowWindow<MissingWindow>();
    Frames(2);
    EXPECT_TRUE(LoggedContaining("Can't load window: Test/Missing"));
    // The failed load has to give back both things it took, its place as a window and the pause,
    // or the game would stay paused with nothing on screen.
    EXPECT_FALSE(Manager().HasWindows());
    EXPECT_FALSE(Paused());

    WindowManager::ShowWindow<UnregisteredWindow>();
    // No frame has run since the call, so an unregistered class is reported at once, unlike a
    // missing template, which shows up during the load. There is no path to name, so the message
    // gives the class.
    EXPECT_TRUE(LoggedContaining("Unknown window type: TestWindow<6>."));
    EXPECT_FALSE(WindowManager::IsWindowReady<UnregisteredWindow>());
    // Alpha has not been opened or preloaded here; its registered template is enough for it to
    // count as ready.
    EXPECT_TRUE(WindowManager::IsWindowReady<AlphaWindow>());
}

TEST_F(WindowManagerTest, AnOpenWindowIsNotOpenedTwiceUnlessImmediately) {
    // The fade keeps the first window alive for 0.636 s after Hide(), so the next two requests
    // arrive while it still exists.
    Define<AlphaWindow>("Alpha", {.endAnim = WindowController::EndAnimType::FadeOut});
    WindowController& first = OpenNow<AlphaWindow>();
    Frames(2);
    first.Hide();
    WindowManager::ShowWindow<AlphaWindow>();
    Frames(2);
    // The stack is empty although the first window is still fading: it left when the hide began,
    // and the request made during the fade added nothing.
    EXPECT_TRUE(StackNames().empty());
    WindowController& second = OpenNow<AlphaWindow>();
    // The immediate open does not wait for or reuse the fading window. It builds a second instance
    // next to it.
    EXPECT_NE(&first, &second);
    EXPECT_EQ(StackNames(), Strings{"Alpha"});
}

TEST_F(WindowManagerTest, ClosingTheLastWindowRunsOneQueuedEntry) {
    WindowController& alpha = OpenNow<AlphaWindow>();
    int callbacks = 0;
    WindowManager::EnqueueCallback([&] {
        ++callbacks;
        OpenNow<BetaWindow>();
    });
    WindowManager::EnqueueCallback([&] {
        ++callbacks;
        OpenNow<GammaWindow>();
    });
    // Alpha is open, so both entries wait in the queue.
    EXPECT_EQ(callbacks, 0);
    Frames(2);
    alpha.Hide();
    Frames(2);
    // The first entry opens Beta while it runs, so there is an open window again and the second
    // entry has to wait until Beta closes.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(StackNames(), Strings{"Beta"});
    Manager().CurrentWindow()->Hide();
    Frames(2);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(StackNames(), Strings{"Gamma"});
    EXPECT_TRUE(Manager().IsQueueEmpty());
}

TEST_F(WindowManagerTest, ShowOrEnqueueQueuesOneOpeningAtATime) {
    WindowController& alpha = OpenNow<AlphaWindow>();
    int beta = 0, gamma = 0;
    WindowManager::ShowOrEnqueueSingleWindow<BetaWindow>([&](BetaWindow& w) {
        ++beta;
        w.Show();
    });
    WindowManager::ShowOrEnqueueSingleWindow<GammaWindow>([&](GammaWindow&) { ++gamma; });
    Frames(2);
    alpha.Hide();
    // Two things are awaited, because the counter goes up before Show() is called on Beta.
    RunUntil([&] { return beta > 0 && !StackNames().empty(); });
    EXPECT_EQ(StackNames(), Strings{"Beta"});
    // Beta is open now, and the request for Gamma has not run alongside it.
    EXPECT_EQ(gamma, 0);
}

TEST_F(WindowManagerTest, TheBackgroundSitsUnderTheLowestWindowThatWantsIt) {
    Define<AlphaWindow>("Alpha", {.withBackground = true, .order = 10});
    Define<BetaWindow>("Beta", {.order = 20});
    WindowController& alpha = OpenNow<AlphaWindow>();
    WindowBackground* background = Manager().Background();
    ASSERT_NE(background, nullptr);
    auto* canvas = background->OverrideCanvas.Get();
    EXPECT_TRUE(canvas->OverrideSorting());
    // The background goes one below the window that asked for it: 10 - 1 = 9. Opening Beta with
    // order 20 and no background does not lift it.
    EXPECT_EQ(canvas->SortingOrder(), 9);
    OpenNow<BetaWindow>();
    Strings siblings;
    for (auto& child : uiCanvas_->Children()) siblings.push_back(child->Name());
    // Children are listed in sibling order, so the background has to come first, ahead of both
    // windows, to lie beneath them.
    EXPECT_EQ(siblings, (Strings{"BlackScreen", "Alpha", "Beta"}));
    EXPECT_TRUE(background->Object().ActiveSelf());

    // The top window goes first, so that Alpha is the top one when it is hidden and both leave the
    // stack in the normal way.
    Manager().CurrentWindow()->ForceHide();
    alpha.ForceHide();
    EXPECT_TRUE(background->Object().ActiveSelf());  // fading out
    RunUntil([&] { return !background->Object().ActiveSelf(); });
    EXPECT_FALSE(background->Object().ActiveSelf());

    // A window of order 0 alone: no sorting override; one without background resets it.
    Define<GammaWindow>("Gamma", {.withBackground = true, .order = 0});
    OpenNow<GammaWindow>();
    // The order is again one below the window, 0 - 1 = -1, but for a window of order 0 the canvas
    // does not override the sorting.
    EXPECT_FALSE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), -1);
    Manager().CurrentWindow()->ForceHide();
    // The fade has to finish first, or the last check could meet the background of Gamma still
    // going out instead of what Beta does.
    RunUntil([&] { return !background->Object().ActiveSelf(); });
    OpenNow<BetaWindow>();
    EXPECT_FALSE(background->Object().ActiveSelf());
}

TEST_F(WindowManagerTest, AWindowBelowTheTopOrderIsWarnedAboutButOpens) {
    Define<AlphaWindow>("Alpha", {.order = 10});
    Define<BetaWindow>("Beta", {.order = 5});
    OpenNow<AlphaWindow>();
    OpenNow<BetaWindow>();
    // Alpha is the only window open, so it is both the lowest and the highest, and Beta's order of
    // 5 falls below both limits. That is why two warnings appear for one opening.
    EXPECT_TRUE(LoggedContaining("New window order = 5 < current min window order = 10 (new: Beta, old: Alpha)"));
    EXPECT_TRUE(LoggedContaining("New window order = 5 < current max window order = 10 (new: Beta, old: Alpha)"));
    // The stack follows the order of opening, not the sorting order, so Beta is on top in spite of
    // its lower number.
    EXPECT_EQ(StackNames(), (Strings{"Alpha", "Beta"}));
}

TEST_F(WindowManagerTest, ClosingTheTopWakesASuspendedWindowBelow) {
    WindowController& alpha = OpenNow<AlphaWindow>();
    Frames(2);
    // A suspended window keeps its place in the stack, which lets the manager find it when the one
    // above closes.
    alpha.Suspend();
    OpenNow<BetaWindow>();
    Frames(2);
    Manager().CurrentWindow()->Hide();
    // No frame has run since Hide(), so Alpha is woken while Beta leaves the stack, not when
    // Beta's hide has ended.
    EXPECT_TRUE(alpha.IsVisible());
    EXPECT_EQ(Manager().CurrentWindow(), &alpha);
}

// Hiding a window that is not on top used to pop the top one instead.
TEST_F(WindowManagerTest, AWindowBelowTheTopThatHidesLeavesTheStackItself) {
    WindowController& alpha = OpenNow<AlphaWindow>();
    OpenNow<BetaWindow>();
    OpenNow<GammaWindow>();
    alpha.ForceHide();
    EXPECT_TRUE(LoggedContaining("Try to hide non-top window (Alpha instead of Gamma)."));
    EXPECT_EQ(StackNames(), (Strings{"Beta", "Gamma"}));
}

// A window still appearing ignores Hide(); both hide-all loops still end.
TEST_F(WindowManagerTest, HideAllEndsWithAWindowStillAppearingAndHidesItOnceShown) {
    Define<BetaWindow>("Beta", {.startAnim = Start::FromLeft});
    OpenNow<AlphaWindow>();
    Frames(2);
    WindowController& beta = OpenNow<BetaWindow>();
    bool called = false;
    Manager().TryToHideAllWindows([&] { called = true; });
    // The callback comes before everything is closed: Beta is still sliding in at this point. Code
    // that needs an empty stack in the callback has to use the forced variant.
    EXPECT_TRUE(called);
    EXPECT_EQ(beta.State(), WindowState::Appear);
    // The slide reports Shown after 0.5 s, and the request that was held back then hides Beta. The
    // limit of 1 s leaves room for both.
    RunUntil([&] { return beta.State() == WindowState::Hidden; }, 1);
    EXPECT_EQ(beta.State(), WindowState::Hidden);
    // The request stopped at Beta and was not passed on to the windows below, so Alpha stays open.
    EXPECT_EQ(StackNames(), Strings{"Alpha"});
}

TEST_F(WindowManagerTest, ForcedHideAllEmptiesTheStackWithAWindowStillAppearing) {
    // Beta has two reasons to refuse a normal request, the long slide and backgroundHide = false.
    // The forced variant has to get past both.
    Define<BetaWindow>("Beta", {.startAnim = Start::FromLeft, .backgroundHide = false});
    WindowController& alpha = OpenNow<AlphaWindow>();
    Frames(2);
    WindowController& beta = OpenNow<BetaWindow>();
    bool emptyAtCallback = false;
    Manager().TryToHideAllWindowsForce([&] { emptyAtCallback = StackNames().empty(); });
    EXPECT_TRUE(emptyAtCallback);
    EXPECT_EQ(beta.State(), WindowState::Hidden);
    // The two windows end differently. Beta was still appearing and went straight to Hidden, while
    // Alpha was already shown and goes through its ordinary hide.
    EXPECT_EQ(alpha.State(), WindowState::Disapper);
}

TEST_F(WindowManagerTest, ForcedHideAllOnlyTakesTheLoadingWindowOffTheStack) {
    Define<BetaWindow>("Beta", {.type = WindowType::PreLoadingWindow});
    WindowController& alpha = OpenNow<AlphaWindow>();
    Frames(2);
    WindowController& loading = OpenNow<BetaWindow>();
    bool called = false;
    Manager().TryToHideAllWindowsForce([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(StackNames().empty());
    // The loading window is dropped from the stack without being hidden, so its state is unchanged
    // and it stays on screen until it closes itself.
    EXPECT_EQ(loading.State(), WindowState::Appear);
    EXPECT_EQ(alpha.State(), WindowState::Disapper);
    // Once the loading window closes itself it goes without touching the new windows.
    Frames(2);
    WindowController& gamma = OpenNow<GammaWindow>();
    // The loading window is no longer on the stack, so its hide must not pop anything. Gamma,
    // opened since, has to remain the current window.
    loading.ForceHide();
    EXPECT_EQ(Manager().CurrentWindow(), &gamma);
}

// A loading window shown without a forced hide-all afterwards (a scene change
// that skips the loading scene) leaves the stack once it closes itself.
TEST_F(WindowManagerTest, AClosedLoadingWindowLeavesTheStack) {
    Define<BetaWindow>("Beta", {.type = WindowType::PreLoadingWindow});
    WindowController& loading = OpenNow<BetaWindow>();
    Frames(2);
    loading.ForceHide();
    EXPECT_FALSE(Manager().HasWindows());
}

TEST_F(WindowManagerTest, AKeptAliveWindowIsPreloadedAndReused) {
    Manager().MapPreload();
    // Preloading does not count as opening, so it neither holds back the queue as an open window
    // would nor shows up here.
    EXPECT_FALSE(Manager().HasWindows());
    Frames(3);
    // The two classes end in different caches: Kept is on the keep-alive list and is stored as an
    // instance, Alpha is only preloaded and is stored as a prefab.
    EXPECT_TRUE(LoggedContaining("AddToInstanceCache: Saved to cache: TestWindow<4> => Kept"));
    EXPECT_TRUE(LoggedContaining("AddToPrefabCache: Saved to cache: TestWindow<1> => Alpha"));

    KeptWindow* first = nullptr;
    WindowManager::ShowWindow<KeptWindow>([&](KeptWindow& w) {
        first = &w;
        w.Show();
    });
    ASSERT_NE(first, nullptr);  // from the instance cache, at once
    Frames(2);
    first->Object().GetComponent<WindowController>()->Hide();
    Frames(2);
    KeptWindow* second = nullptr;
    WindowManager::ShowWindow<KeptWindow>([&](KeptWindow& w) {
        second = &w;
        w.Show();
    });
    // Hiding did not destroy the kept window, so the second request returns the same object.
    // Anything it stored during the first showing is still there.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(LoggedContaining("Show window from instance cache: TestWindow<4>"));

    WindowManager::ShowWindow<AlphaWindow>();
    EXPECT_TRUE(LoggedContaining("Show window from prefab cache: TestWindow<1>"));
}

// The dimming is built stretched over whatever holds it; moved from the
// screen's root under "UICanvas", it covers that canvas, not a shifted part.
TEST_F(WindowManagerTest, TheBackgroundCoversTheCanvasItIsMovedUnder) {
    Engine::Resources::RegisterTemplate(WindowManager::BackgroundPath, [] {
        auto root = Engine::GameObject::CreateTemplate("BlackScreen");
        auto& rect = root->AddComponent<Engine::RectTransform>();
        // Anchors from corner to corner with a size delta of zero give the rectangle the size of
        // its parent, so a wrong offset after the move would show in the comparison below.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& canvas = root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::Image>();
        root->AddComponent<WindowBackground>().OverrideCanvas = &canvas;
        return root;
    });
    // The fixture has already registered another background, and clearing the cache makes the next
    // load use this one.
    Engine::Resources::ClearCache();
    Define<AlphaWindow>("Alpha", {.withBackground = true, .order = 10});
    OpenNow<AlphaWindow>();
    Frames(2);
    WindowBackground* background = Manager().Background();
    ASSERT_NE(background, nullptr);
    // World rectangles are compared because the background's own anchors and offsets are relative
    // to its parent and would look the same when the whole part is shifted.
    EXPECT_EQ(background->Object().GetComponent<Engine::RectTransform>()->WorldRect(),
              uiCanvas_->GetComponent<Engine::RectTransform>()->WorldRect());
}

TEST_F(WindowManagerTest, TheBackgroundAndTheBackKeyCloseOnlyClosableWindows) {
    Define<BetaWindow>("Beta", {.backgroundHide = false});
    WindowController& alpha = OpenNow<AlphaWindow>();
    Frames(2);
    WindowController& beta = OpenNow<BetaWindow>();
    Frames(2);
    EXPECT_TRUE(Manager().HasWindow(WindowType::RateUsWindow));
    // Beta has a HideButton from the fixture but no CloseButton, so the back key finds nothing to
    // press and leaves it open.
    Manager().TryToHideByBackButton();
    Manager().TryToHideByBackgroundClick();
    EXPECT_TRUE(beta.IsVisible());
    beta.Hide();
    // No frame runs after beta.Hide(), yet the click already reaches Alpha, because Beta left the
    // stack when its hide began.
    Manager().TryToHideByBackgroundClick();
    EXPECT_EQ(alpha.State(), WindowState::Disapper);
}

TEST_F(WindowManagerTest, TheBackKeyWhileAWindowGrowsInClosesItOnceShown) {
    Define<AlphaWindow>("Alpha", {.startAnim = Start::ScaleUp});
    WindowController& alpha = OpenNow<AlphaWindow>();
    // The rest of the test means nothing unless the key arrives during the 0.1 s in which the
    // window grows, so the test stops here if the window is in another state.
    ASSERT_EQ(alpha.State(), WindowState::Appear);
    Manager().TryToHideByBackButton();
    RunUntil([&] { return alpha.State() == WindowState::Hidden; }, 2);
    EXPECT_EQ(alpha.State(), WindowState::Hidden);
}

// A window the back key cannot hide by the background closes through its
// own close button, as a tap on it would.
TEST_F(WindowManagerTest, TheBackKeyPressesTheCloseButtonOfAWindowThatKeepsItsOwnClosing) {
    Define<BetaWindow>("Beta", {.backgroundHide = false});
    WindowController& beta = OpenNow<BetaWindow>();
    Frames(2);
    int presses = 0;
    auto close = Engine::GameObject::Create("OwnClose", &beta.Object());
    // The listener only counts, so Beta staying visible below shows that the manager pressed the
    // button and did not hide the window as well.
    close->AddComponent<Engine::Button>().AddListener([&] { ++presses; });
    beta.CloseButton = close->GetComponent<Engine::Button>();
    Manager().TryToHideByBackButton();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(beta.IsVisible());
}

// In a scene without "UICanvas" a kept-alive window lives under the
// manager, in the scene that outlives the others, and a window opened over
// it came from the scene's own templates.
TEST_F(WindowManagerTest, WithoutAUICanvasTheTopWindowIsDrawnAboveAndAloneTakesInput) {
    // The canvas has to go before the preload, so that the kept window is created in a scene that
    // has none.
    Engine::Destroy(*uiCanvas_);
    Manager().MapPreload();
    Frames(3);
    WindowController& kept = OpenNow<KeptWindow>();
    Frames(2);
    WindowController& alpha = OpenNow<AlphaWindow>();
    Frames(2);
    // The test templates draw nothing themselves. An image on each window gives the list below
    // something to put in order.
    kept.Object().AddComponent<Engine::Image>();
    alpha.Object().AddComponent<Engine::Image>();

    const auto drawn = Engine::CollectCanvasElements();
    ASSERT_FALSE(drawn.empty());
    // The elements come in drawing order, so the last one lies on top. It has to belong to Alpha
    // although the two windows have different parents.
    EXPECT_EQ(&drawn.back().graphic->Object(), &alpha.Object());
    // Only the top window may take input. The button of the window below is switched off while
    // Alpha is open and has to come back once Alpha closes.
    EXPECT_FALSE(kept.HideButton->IsInteractable());
    EXPECT_TRUE(alpha.HideButton->IsInteractable());

    alpha.HideButton->Click();
    Frames(2);
    EXPECT_EQ(StackNames(), Strings{"Kept"});
    EXPECT_TRUE(kept.HideButton->IsInteractable());
}

// A scene that goes takes its open windows with it, without their hiding.
TEST_F(WindowManagerTest, AWindowRemovedWhileOpenLeavesTheStackAndTheQueueGoesOn) {
    WindowController& alpha = OpenNow<AlphaWindow>();
    WindowController& beta = OpenNow<BetaWindow>();
    Frames(2);
    int queued = 0;
    WindowManager::EnqueueCallback([&] { ++queued; });
    // Destroying the object goes round Hide(), so the manager has to notice the loss itself during
    // the next frame.
    Engine::Destroy(alpha.Object());
    Frames(1);
    EXPECT_EQ(StackNames(), Strings{"Beta"});
    // One window is still open, so the queue keeps waiting. It goes on only when the removal of
    // Beta empties the stack.
    EXPECT_EQ(queued, 0);
    Engine::Destroy(beta.Object());
    Frames(1);
    EXPECT_TRUE(StackNames().empty());
    EXPECT_EQ(queued, 1);
    EXPECT_TRUE(LoggedContaining("Beta was removed while open."));
    EXPECT_FALSE(Manager().HasWindows());
}

}  // namespace
}  // namespace Testing
