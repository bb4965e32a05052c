#pragma once
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/scenes/GameScenes.h"
#include "core/logging/Log.h"
#include "platform/Application.h"
#include "presentation/windows/WindowManager.h"
#include "state/VelmoranGameState.h"
#include "state/links/Outlet.h"
#include "state/lives/LivesController.h"
#include "tests/support/EngineTest.h"
#include "windows/BoosterCounts.h"
#include "windows/GameWindowList.h"

namespace Testing {

// The player's boosters as a test sets them.
struct FakeBoosters : Velmoran::Game::UI::IBoosterCounts {
    using Name = Velmoran::State::BoosterName;
    bool IsBoosterOpened(Name name) const override { return opened.contains(name); }
    int GetBoosterCount(Name name) const override { return counts.contains(name) ? counts.at(name) : 0; }
    bool IsUnlimitedBooster(Name name) const override { return unlimitedMinutes.contains(name); }
    int GetUnlimitedMinutes(Name name) const override {
        return unlimitedMinutes.contains(name) ? unlimitedMinutes.at(name) : 0;
    }

    std::set<Name> opened;
    std::map<Name, int> counts;
    std::map<Name, int> unlimitedMinutes;
};

// The whole game state on a fresh save, the game's scenes (an empty level
// scene) and windows, the UI, level and loading log lines, and the boosters
// of FakeBoosters.
class LevelWindowsTest : public EngineTest {
protected:
    using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
    using WindowManager = Quenzal::Common::UI::WindowManager;

    LevelWindowsTest() {
        Quenzal::Utils::Log::ResetState();
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::UI, Quenzal::Utils::LogTag::Match,
                                            Quenzal::Utils::LogTag::Loading});
        Engine::Application::SetDevelopmentBuild(true);
        Container::TryCreate();
        // A level scene to start: an empty one.
        Velmoran::RegisterGameScenes(
            {.consentScreen = {}, .titleScreen = {}, .mapScene = {}, .levelScene = [](Engine::Scene&) {}});
        Velmoran::Game::UI::RegisterGameWindows();
        Velmoran::State::Outlet<Velmoran::Game::UI::IBoosterCounts>::Set(&boosters);
    }
    ~LevelWindowsTest() override {
        Velmoran::State::Outlet<Velmoran::Game::UI::IBoosterCounts>::Set(nullptr);
        Container::Destroy();
        Engine::Application::SetDevelopmentBuild(false);
    }

    template <class T>
    T* Open() {
        T* opened = nullptr;
        WindowManager::ShowWindowImmediate<T>([&](T& window) { opened = &window; });
        return opened;
    }
    // The open window of T, or null.
    template <class T>
    T* Current() {
        auto* window = WindowManager::Instance().CurrentWindow();
        return window ? window->Object().template GetComponent<T>() : nullptr;
    }
    static void SetLives(int lives) {
        auto* controller = Quenzal::State::LivesController::Instance();
        while (controller->Lives() > lives) controller->DropLive();
    }

    FakeBoosters boosters;
};

}  // namespace Testing
