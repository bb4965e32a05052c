#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>


#include "app/scenes/GameScenes.h"
#include "core/logging/Log.h"
#include "platform/Application.h"
#include "presentation/windows/WindowManager.h"
#include "state/VelmoranGameState.h"
#include "state/links/Outlet.h"
#include "state/lives/LivesController.h"
#include "tests/support/EngineTest.h"
#include "game/GameWindowOutlets.h"
#include "state/boosters/BoostersController.h"
#include "windows/GameWindowList.h"
#include "windows/RewardedVideo.h"

namespace Testing {

// A video that is always ready and, unless told otherwise, watched to its end.
struct FakeVideo : Velmoran::Game::UI::IRewardedVideo {
    bool VideoIsReady() const override { return true; }
    void ShowRewardedAd(Velmoran::Game::UI::AdType type, std::function<void(bool)> done) override {
        shown.push_back(type);
        done(rewards);
    }
    void MakeWitchCinemaWatchButton(Engine::Button& button, Engine::Label*) override { watchButtons.push_back(&button); }
    bool rewards = true;
    std::vector<Velmoran::Game::UI::AdType> shown;
    std::vector<Engine::Button*> watchButtons;
};

// The whole game state on a fresh save, the game's scenes (an empty level
// scene) and windows, and the UI, level and loading log lines.
class LevelWindowsTest : public EngineTest {
protected:
    // Bound before the game state comes and after it goes, as in the game.
    Velmoran::GameWindowOutlets windowLinks_;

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
            {.consentScreen = {}, .titleScreen = {}, .soundObjects = {}, .mapScene = {}, .levelScene = [](Engine::Scene&) {}});
        Velmoran::Game::UI::RegisterGameWindows();
    }
    ~LevelWindowsTest() override {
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
    // Opened with `count` in stock.
    static void GiveBooster(Velmoran::State::BoosterName name, int count) {
        auto* boosters = Velmoran::State::BoostersController::Instance();
        boosters->TryOpenBooster(name);
        boosters->AddBooster(name, count - boosters->GetBoosterCount(name));
    }
    static void SetLives(int lives) {
        auto* controller = Quenzal::State::LivesController::Instance();
        while (controller->Lives() > lives) controller->DropLive();
    }

};

}  // namespace Testing
