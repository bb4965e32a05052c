/*
 * Checks how parts of a level's screen are moved above the out-of-moves window and back again. The
 * first fixture calls the lift's two event methods by hand with bare window controllers, and reads
 * the outcome as one string made of the dial's parent and the mascot's sorting layer. The second
 * opens the real window through the level windows link and follows the dial alone, so it also
 * covers the path from the window's opening and closing to the lift. Both build the canvas and the
 * dial before any window event comes.
 */
#include "windows/OutOfMovesLift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/flow/LevelWidget.h"
#include "platform/GameObject.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "presentation/windows/WindowManager.h"
#include "tests/support/EngineTest.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/ILevelFlow.h"
#include "windows/LevelAddMovesWindow.h"
#include "windows/links/LevelWindows.h"

namespace {

using Quenzal::Common::UI::WindowController;
using Quenzal::Common::UI::WindowType;
using Velmoran::Game::Match::LevelWidget;
using Velmoran::Game::UI::OutOfMovesLift;

// A level's screen with its dial and mascot, and the windows' canvas.
class OutOfMovesLiftTest : public Testing::EngineTest {
protected:
    // Builds the resting state that the lift has to restore: the dial is a child of Screen and the
    // mascot's body is in its default sorting layer. The layer is defined before the lift is given
    // its name, and the dial and mascot are marked by their LevelWidget kinds.
    OutOfMovesLiftTest() {
        Engine::SortingLayers::Define({}, {"witch_over_window"});
        Engine::GameObject::Create(Quenzal::Common::UI::WindowManager::UICanvasName)
            ->AddComponent<Engine::RectTransform>();
        auto& screen = *Engine::GameObject::Create("Screen");
        dial_ = Engine::GameObject::Create("Dial", &screen).get();
        dial_->AddComponent<LevelWidget>().Configure(LevelWidget::Kind::PowerupsDial);
        auto& witch = *Engine::GameObject::Create("Witch");
        witch.AddComponent<LevelWidget>().Configure(LevelWidget::Kind::Mascot);
        body_ = &Engine::GameObject::Create("Body", &witch)->AddComponent<Engine::SpriteRenderer>();
        lift_.witchSortingLayer = "witch_over_window";
    }
    // A controller with a type and no window content is enough here, since the lift is called
    // directly and no window manager opens or closes anything. The object's handle is dropped, so
    // the engine must keep the object alive for the returned reference.
    WindowController& Window(WindowType type) {
        auto& window = Engine::GameObject::Create("Window")->AddComponent<WindowController>();
        window.Type = type;
        return window;
    }
    // Joins both results so that one comparison covers them: "Screen Default" at rest, "UICanvas
    // witch_over_window" when lifted. A half-done lift, with only one of the two moved, matches
    // neither.
    std::string State() const { return dial_->Parent()->Name() + " " + body_->SortingLayerName(); }

    OutOfMovesLift lift_;
    Engine::GameObject* dial_ = nullptr;
    Engine::Ref<Engine::SpriteRenderer> body_;
};

// The mascot and the dial stand above the out-of-moves window only while it
// is the top window; any other window on top, or its hiding, puts them back.
TEST_F(OutOfMovesLiftTest, TheMascotAndTheDialRiseOnlyWhileTheOutOfMovesWindowIsOnTop) {
    WindowController& addMoves = Window(WindowType::LevelAddMovesWindow);
    WindowController& shop = Window(WindowType::InapPurchasingWindow);
    struct Step {
        const char* event;
        WindowController* window;
        std::string state;
    };
    // Each step starts from what the step before it left, so the order matters. The repeated "top"
    // of the add-moves window checks that a second lift does not take the canvas for the dial's
    // home: the last hide must still lead to Screen. Hiding the shop while the add-moves window is
    // on top must change nothing.
    const std::vector<Step> steps{
        {"top", &addMoves, "UICanvas witch_over_window"},
        {"top", &shop, "Screen Default"},
        {"hide", &shop, "Screen Default"},
        {"top", &addMoves, "UICanvas witch_over_window"},
        {"top", &addMoves, "UICanvas witch_over_window"},
        {"hide", &shop, "UICanvas witch_over_window"},
        {"hide", &addMoves, "Screen Default"},
    };
    for (const Step& step : steps) {
        if (std::string(step.event) == "top") lift_.OnTopWindowChange(step.window);
        else lift_.OnWindowHide(step.window);
        EXPECT_EQ(State(), step.state) << step.event << " " << static_cast<int>(step.window->Type);
    }
}

// The level's out-of-moves window opened over a level's screen.
class OutOfMovesWindowLiftTest : public Testing::LevelWindowsTest {
protected:
    // Stands in for the level while the window is open: it has no goals and ignores purchases and
    // restarts.
    struct NoGoals : Velmoran::Game::UI::ILevelFlow {
        std::vector<Goal> Goals() const override { return {}; }
        void OnSuccessBuyMoves(int, int, const std::vector<Velmoran::Game::Match::PowerupKind>&) override {}
        void ShowRestartLevelWindow(const std::optional<std::vector<Velmoran::State::BoosterName>>&) override {}
    };
    // The level flow is bound before the window is opened. This fixture creates no mascot, so the
    // dial has to be lifted without one.
    OutOfMovesWindowLiftTest() {
        Velmoran::State::Outlet<Velmoran::Game::UI::ILevelFlow>::Set(&level_);
        Engine::GameObject::Create(WindowManager::UICanvasName)->AddComponent<Engine::RectTransform>();
        auto& screen = *Engine::GameObject::Create("Screen");
        dial_ = Engine::GameObject::Create("Dial", &screen).get();
        dial_->AddComponent<LevelWidget>().Configure(LevelWidget::Kind::PowerupsDial);
    }
    // The outlet holds a plain pointer to level_, so it is cleared here, before the members are
    // destroyed.
    ~OutOfMovesWindowLiftTest() override { Velmoran::State::Outlet<Velmoran::Game::UI::ILevelFlow>::Set(nullptr); }

    NoGoals level_;
    Engine::GameObject* dial_ = nullptr;
};

// Opening the window lifts the dial above it, giving up puts it back.
TEST_F(OutOfMovesWindowLiftTest, TheDialStandsAboveTheWindowUntilItCloses) {
    Velmoran::Game::UI::GameLevelWindows().ShowAddMoves({"level_001_01", 1, 20});
    Frames(2);
    auto* window = Current<Velmoran::Game::UI::LevelAddMovesWindow>();
    ASSERT_NE(window, nullptr);
    runtime().RunFor(1);
    ASSERT_NE(WindowManager::Instance().CurrentUIParent(), nullptr);
    // The parent is compared as an object and not by name, which proves that the dial hangs under
    // the very canvas the window manager uses now.
    EXPECT_EQ(dial_->Parent(), &WindowManager::Instance().CurrentUIParent()->Object());
    window->OnClose();
    runtime().RunFor(1);
    EXPECT_EQ(dial_->Parent()->Name(), "Screen");
}

}  // namespace
