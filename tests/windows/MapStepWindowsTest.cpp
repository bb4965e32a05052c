#include <gtest/gtest.h>

#include <memory>

#include "core/logging/Log.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "state/balance/BalanceController.h"
#include "state/dailytasks/DailyTasksController.h"
#include "state/offers/OffersController.h"
#include "state/progress/ProgressController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "tests/windows/SellingStore.h"
#include "windows/DailyTaskWindow.h"
#include "windows/MapSettingsWindow.h"
#include "windows/OfferWindow.h"
#include "windows/PreLoadingWindow.h"
#include "windows/RateUsWindow.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Quenzal::Common::UI::WindowState;
using Velmoran::State::DailyTasksController;
using Velmoran::State::OffersController;

// The map's start-up steps that open a window, over the whole game with
// every level won and a store that sells, past the start's loading window
// and scene, with an object to run a step on.
class MapStepWindowsTest : public LevelWindowsTest {
protected:
    MapStepWindowsTest() {
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Map});
        // Over the store bound.
        Container::Destroy();
        Container::TryCreate();
        Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
        for (int i = 0; i < 600 && Loading(); ++i) Frames(1);
        host_ = Engine::GameObject::Create("Host");
        routines_ = &host_->AddComponent<Host>();
    }
    static bool Loading() {
        auto* window = Engine::FindFirstOfType<PreLoadingWindow>();
        return window && window->Controller()->State() != WindowState::Hidden;
    }
    Engine::RoutineHandle Start(Engine::Routine step) { return routines_->StartRoutine(std::move(step)); }
    // The shown window of T once it is up, or null.
    template <class T>
    T* Up() {
        for (int i = 0; i < 120 && Current<T>() == nullptr; ++i) Frames(1);
        Frames(30);
        return Current<T>();
    }
    // Whether the step still waited while the top window was up, then
    // closes that window.
    bool WaitedWhileUp(const Engine::RoutineHandle& step) {
        const bool waited = step.IsRunning();
        WindowManager::Instance().CurrentWindow()->ForceHide();
        Frames(3);
        return waited;
    }

    SellingStore selling_;
    struct Host : Engine::Component {};
    std::shared_ptr<Engine::GameObject> host_;
    Host* routines_ = nullptr;
};

// The sale step's turn comes while another window loads: it passes at once
// and leaves the offer unshown; the next start, with no window open, shows
// it and waits until it closes.
TEST_F(MapStepWindowsTest, TheSaleStepPassesWhileAnotherWindowLoads) {
    auto& offers = *OffersController::Instance();
    Velmoran::State::BalanceController::Instance()->SetHardCurrency(0);
    offers.RegisterLoseOnLevel();
    ASSERT_TRUE(offers.OfferButtonIsReady());
    WindowManager::ShowWindow<RateUsWindow>();
    auto step = Start(offers.TryForceShowOffer());
    EXPECT_FALSE(step.IsRunning());
    ASSERT_NE(Up<RateUsWindow>(), nullptr);
    WaitedWhileUp(step);
    EXPECT_FALSE(offers.GetState().IsShowed);
    EXPECT_TRUE(offers.GetState().LoseOnLevel) << "the marks stay";

    step = Start(offers.TryForceShowOffer());
    ASSERT_NE(Up<OfferWindow>(), nullptr);
    EXPECT_TRUE(WaitedWhileUp(step));
    EXPECT_FALSE(step.IsRunning());
    EXPECT_TRUE(offers.GetState().IsShowed);
}

// The daily task step's window waits in the queue behind the rate-us
// window; when its turn comes the settings window is loading, and the
// window manager drops the request. The step passes on, logged, once
// nothing is left open, and the window is left unshown: the next start
// shows it and waits for it.
TEST_F(MapStepWindowsTest, TheDailyTaskStepPassesOnWhenItsWindowNeverOpens) {
    auto& daily = *DailyTasksController::Instance();
    ASSERT_TRUE(daily.IsActive());
    WindowManager::ShowWindowImmediate<RateUsWindow>();
    auto step = Start(daily.TryShowPopupRoutine());
    Frames(2);
    WindowManager::ShowWindow<MapSettingsWindow>();
    WindowManager::Instance().CurrentWindow()->ForceHide();
    ASSERT_NE(Up<MapSettingsWindow>(), nullptr);
    EXPECT_TRUE(WaitedWhileUp(step));
    EXPECT_FALSE(step.IsRunning());
    EXPECT_TRUE(LoggedContaining("the daily task window did not open"));
    EXPECT_FALSE(daily.GetState().IsShown);

    step = Start(daily.TryShowPopupRoutine());
    ASSERT_NE(Up<DailyTaskWindow>(), nullptr);
    EXPECT_TRUE(WaitedWhileUp(step));
    EXPECT_FALSE(step.IsRunning());
    EXPECT_TRUE(daily.GetState().IsShown);
}

}  // namespace
}  // namespace Testing
