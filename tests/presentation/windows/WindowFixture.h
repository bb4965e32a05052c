/*
 * Gives the window tests a running game, a canvas, a background template and small windows whose
 * settings each test can choose. Define turns a WindowSettings into a template builder and
 * registers it for a window class, OpenNow loads and shows that class, and RunUntil moves the game
 * time on while animations and loads proceed. WindowJournal listens to the window events on the
 * side and keeps them as text with the time of each state. The TestWindow numbers exist to give
 * the manager separate classes to register, look up and cache.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/EventManager.h"
#include "events/Subscription.h"
#include "events/records/WindowEvents.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/windows/WindowBackground.h"
#include "presentation/windows/WindowController.h"
#include "presentation/windows/WindowManager.h"
#include "tests/presentation/BaseGame.h"
#include "tests/core/logging/LoggingTest.h"

namespace Testing {

using Quenzal::Common::UI::WindowBackground;
using Quenzal::Common::UI::WindowController;
using Quenzal::Common::UI::WindowManager;
using Quenzal::Common::UI::WindowState;
using Quenzal::Common::UI::WindowType;

// Window components of the tests' own windows.
template <int N>
class TestWindow : public Engine::ClonableComponent<TestWindow<N>> {
public:
    int shows = 0;
    void Show() {
        ++shows;
        // The base class depends on N, so Object() must be reached through this-> and GetComponent
        // needs the template keyword to be parsed as a template.
        this->Object().template GetComponent<WindowController>()->Show();
    }
};
using AlphaWindow = TestWindow<1>;
using BetaWindow = TestWindow<2>;
using GammaWindow = TestWindow<3>;
using KeptWindow = TestWindow<4>;
// Registered, but its path holds no template.
using MissingWindow = TestWindow<5>;
using UnregisteredWindow = TestWindow<6>;

// The controller settings of a test template.
struct WindowSettings {
    // Any type but None keeps the "Unknown window type!" report out of tests that are not about
    // it. Windows that leave this default all share one type, so HasWindow cannot tell them apart.
    WindowType type = WindowType::RateUsWindow;
    WindowController::StartAnimType startAnim = WindowController::StartAnimType::NoAnim;
    WindowController::EndAnimType endAnim = WindowController::EndAnimType::NoAnim;
    bool withBackground = false;
    // When false, a click on the background leaves the window open, and the back key does not hide
    // it directly.
    bool backgroundHide = true;
    bool withParent = true;
    int order = 0;
    // With Destroy, references to the window and its controller end with the hide. Deactivate
    // keeps the object.
    WindowController::HideActionType hideAction = WindowController::HideActionType::Deactivate;
};

// Every window event as a line "Event:Window[:State]".
class WindowJournal {
public:
    WindowJournal() {
        using namespace Quenzal::Events;
        heard_.push_back(EventManager::Subscribe<Window_Appear>(this, &WindowJournal::OnAppear));
        heard_.push_back(EventManager::Subscribe<Window_Show>(this, &WindowJournal::OnShow));
        heard_.push_back(EventManager::Subscribe<Window_Disapper>(this, &WindowJournal::OnDisapper));
        heard_.push_back(EventManager::Subscribe<Window_Hide>(this, &WindowJournal::OnHide));
        heard_.push_back(EventManager::Subscribe<Window_StateChange>(this, &WindowJournal::OnStateChange));
    }
    // The handlers are subscribed with this object's address, so the journal must stay where it
    // was built.
    WindowJournal(const WindowJournal&) = delete;
    WindowJournal& operator=(const WindowJournal&) = delete;

    std::vector<std::string> lines;
    // Game time of the last change to each state.
    double appearedAt = -1, shownAt = -1, disappearedAt = -1, hiddenAt = -1;

private:
    // The reference may be empty by the time the event is heard, in which case the line says
    // "null".
    static std::string Name(const Engine::Ref<WindowController>& w) { return w ? w->Object().Name() : "null"; }
    void OnAppear(const Quenzal::Events::Window_Appear& e) { lines.push_back("Appear:" + Name(e.Window)); }
    void OnShow(const Quenzal::Events::Window_Show& e) { lines.push_back("Show:" + Name(e.Window)); }
    void OnDisapper(const Quenzal::Events::Window_Disapper& e) { lines.push_back("Disapper:" + Name(e.Window)); }
    void OnHide(const Quenzal::Events::Window_Hide& e) { lines.push_back("Hide:" + Name(e.Window)); }
    void OnStateChange(const Quenzal::Events::Window_StateChange& e) {
        // The numeric value of the state is the index, so this list must follow the order of
        // WindowState, and a new state needs an entry here. A forced Appear of Alpha gives
        // "State:Alpha:Appear:force".
        static const char* names[] = {"Hidden", "Appear", "Shown", "Disapper", "Suspended"};
        lines.push_back("State:" + Name(e.Window) + ":" + names[static_cast<int>(e.State)] + (e.Force ? ":force" : ""));
        const double now = Engine::Time::TimeSinceStart();
        switch (e.State) {
            case WindowState::Appear: appearedAt = now; break;
            case WindowState::Shown: shownAt = now; break;
            case WindowState::Disapper: disappearedAt = now; break;
            case WindowState::Hidden: hiddenAt = now; break;
            case WindowState::Suspended: break;
        }
    }
    std::vector<Quenzal::Events::Subscription> heard_;
};

// An engine with a game state, a "UICanvas" and the dimming background; test
// windows are registered under "Test/<Name>" with the settings given.
class WindowTest : public LoggingTest {
protected:
    // RunUntil turns seconds into frames with this value, and the tests build their tolerances
    // from it, so it has to match the time that one frame adds to the game clock.
    static constexpr double kFrame = 1.0 / 60;

    // The members are initialised before this body runs, so the game from BaseGame::Load() already
    // exists when the first object and template are made.
    WindowTest() {
        uiCanvas_ = Engine::GameObject::Create("UICanvas");
        uiCanvas_->AddComponent<Engine::Canvas>();
        Engine::Resources::RegisterTemplate(WindowManager::BackgroundPath, [] {
            auto root = Engine::GameObject::CreateTemplate("BlackScreen");
            root->AddComponent<Engine::RectTransform>();
            root->AddComponent<Engine::CanvasGroup>();
            auto& canvas = root->AddComponent<Engine::Canvas>();
            root->AddComponent<Engine::Image>();
            root->AddComponent<Engine::Button>();
            root->AddComponent<WindowBackground>().OverrideCanvas = &canvas;
            return root;
        });
        Define<AlphaWindow>("Alpha", {});
        Define<BetaWindow>("Beta", {});
        Define<GammaWindow>("Gamma", {});
        Define<KeptWindow>("Kept", {});
        WindowManager::RegisterWindow<MissingWindow>("Test/Missing");
        // KeptWindow is in both lists and AlphaWindow only in the second. After a preload the
        // first is therefore held as a live instance and the second as a prefab, and tests can
        // compare the two caches.
        WindowManager::SetKeepAliveWindows({Quenzal::Common::UI::WindowClass::Of<KeptWindow>()});
        WindowManager::SetMapPreloadWindows({Quenzal::Common::UI::WindowClass::Of<KeptWindow>(),
                                             Quenzal::Common::UI::WindowClass::Of<AlphaWindow>()});
    }

    // (Re)defines the template of T; the next load builds it afresh.
    template <class T>
    void Define(const std::string& name, WindowSettings settings) {
        const std::string path = "Test/" + name;
        // The builder runs when the window is loaded, after Define has returned, so it holds the
        // name and the settings by value.
        Engine::Resources::RegisterTemplate(path, [name, settings] {
            auto root = Engine::GameObject::CreateTemplate(name);
            root->AddComponent<Engine::RectTransform>();
            root->AddComponent<Engine::CanvasGroup>();
            auto& canvas = root->AddComponent<Engine::Canvas>();
            canvas.SetOverrideSorting(true);
            // The same order goes to the canvas and, below, to MaxOrderInLayer of the controller.
            // Keep the two equal, so that what is drawn agrees with what the manager compares.
            canvas.SetSortingOrder(settings.order);
            auto close = Engine::GameObject::Create("Close", root.get());
            close->AddComponent<Engine::RectTransform>();
            auto& button = close->AddComponent<Engine::Button>();
            auto& controller = root->AddComponent<WindowController>();
            controller.Type = settings.type;
            controller.HideButton = &button;
            controller.StartAnim = settings.startAnim;
            controller.EndAnim = settings.endAnim;
            controller.WithBackground = settings.withBackground;
            controller.BackgroundHide = settings.backgroundHide;
            controller.WithParent = settings.withParent;
            controller.OverrideCanvas = &canvas;
            controller.MaxOrderInLayer = settings.order;
            controller.HideAction = settings.hideAction;
            root->AddComponent<T>();
            return root;
        });
        // Without this, a template loaded earlier could be served from the cache and the new
        // settings would not take effect.
        Engine::Resources::ClearCache();
        WindowManager::RegisterWindow<T>(path);
    }

    WindowManager& Manager() { return WindowManager::Instance(); }
    // Opens T at once (synchronous load) with its own Show.
    template <class T>
    WindowController& OpenNow() {
        // The callback runs before ShowWindowImmediate returns, so a local variable can carry the
        // window out of it.
        T* opened = nullptr;
        WindowManager::ShowWindowImmediate<T>([&](T& w) {
            opened = &w;
            w.Show();
        });
        EXPECT_NE(opened, nullptr);
        return *opened->Object().template GetComponent<WindowController>();
    }
    std::vector<std::string> StackNames() {
        std::vector<std::string> out;
        // The names run from the bottom of the stack to the top, so the last one is the current
        // window. They are copies and stay valid after the windows have gone.
        for (auto* w : Manager().Windows()) out.push_back(w->Object().Name());
        return out;
    }
    // Runs frames until `done` holds, at most `seconds`; the game time then.
    template <class F>
    double RunUntil(F done, double seconds = 5) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // limit becomes a frame count: 0.5 s gives 30 frames and the default 5 s gives 300. A
        // condition that is always false makes this a plain wait. The return value does not tell
        // whether the limit was hit, so callers check the condition again.
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) Frames(1);
        return Engine::Time::TimeSinceStart();
    }

    // Declared before uiCanvas_, so the game is created first and destroyed last, after the canvas
    // pointer has been released.
    std::unique_ptr<BaseGame> game_ = BaseGame::Load();
    std::shared_ptr<Engine::GameObject> uiCanvas_;
};

}  // namespace Testing
