/*
 * Installs four coroutine steps in the map's start-up chain; each tries to begin one introduction
 * and holds the chain while its window is up. A step makes the wait for its window, asks the
 * introduction to begin, and ends at once when that is refused. The booster, win streak and piggy
 * bank steps then poll the introduction's finished state frame by frame, while the tasks step
 * waits on the window alone.
 */
#include "map/tutorials/MapTutorialsManager.h"

#include <memory>

#include "state/piggybank/PiggyBankController.h"
#include "state/winstreak/WinStreakController.h"
#include "windows/WaitUntilWindowHide.h"

namespace Velmoran::Game::Map {

namespace {

using Game::UI::WaitUntilWindowHide;
using Quenzal::Common::UI::WindowType;

// Until the introduction has finished, or its window has come to nothing
// (the request dropped behind another window's load, or its load failed):
// then it is given up and the chain goes on. The wait is made before the
// window is asked for, so that its appearance is seen.
Engine::Routine WaitUntilFinished(Tutorial::WindowIntroduction& introduction, WaitUntilWindowHide& window) {
    // The wait spans many frames, so the introduction is held by a Ref and tested again after each
    // one; if it goes away meanwhile, the loop ends. The window wait can stay a plain reference
    // because the caller's suspended frame owns it.
    Engine::Ref<Tutorial::WindowIntroduction> shown(&introduction);
    while (shown && !shown->IsFinished()) {
        // A window that did open and hide is not given up here: the loop then runs on until the
        // introduction reports itself finished.
        if (!window.KeepWaiting() && window.CameToNothing()) {
            shown->GiveUp();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace

void MapTutorialsManager::SetChainSteps(MapStartupChain& chain,
                                        const Engine::Ref<Rewards::DailyQuestMainButton>& dailyButton) {
    using Step = MapStartupChain::Step;
    // The steps run later, so they hold a Ref instead of `this`; with the manager gone, a step
    // ends without showing anything.
    Engine::Ref<MapTutorialsManager> self(this);
    const auto step = [self](Engine::Routine (MapTutorialsManager::*routine)()) {
        return [self, routine]() -> Engine::Routine {
            if (auto* manager = self.Get()) co_await (manager->*routine)();
        };
    };
    chain.SetStep(Step::BoosterTutorial, step(&MapTutorialsManager::TryShowBusterTutorial));
    chain.SetStep(Step::WinStreakTutorial, step(&MapTutorialsManager::TryShowWinStreakTutorial));
    chain.SetStep(Step::PiggyBankTutorial, step(&MapTutorialsManager::TryShowPiggyBankTutorial));
    // The button is set up before the tutorial is tried, and also when the manager is gone or the
    // tutorial is refused.
    chain.SetStep(Step::TasksTutorial, [self, dailyButton]() -> Engine::Routine {
        if (auto* daily = dailyButton.Get()) daily->Init();
        if (auto* manager = self.Get()) co_await manager->TryShowTasksTutorial();
    });
}

Engine::Routine MapTutorialsManager::TryShowBusterTutorial() {
    for (const auto& entry : _introduceBoosts) {
        auto* introduction = entry.Get();
        if (!introduction) continue;
        const auto window = WaitUntilWindowHide::ForRequest(WindowType::IntroduceBoosterWindow);
        // A refusal moves on to the next entry, while a beginning ends the step after its wait. If
        // the first refuses and the second begins, the third is not tried in this run.
        if (!introduction->TryBeginTutorial()) continue;
        co_await WaitUntilFinished(*introduction, *window);
        co_return;
    }
}

Engine::Routine MapTutorialsManager::TryShowWinStreakTutorial() {
    auto* introduction = _introduceWinStreak.Get();
    if (!introduction || !State::WinStreakController::Instance()->IsActive()) co_return;
    const auto window = WaitUntilWindowHide::ForRequest(WindowType::WinStreakWindow);
    if (!introduction->TryBeginTutorial()) co_return;
    co_await WaitUntilFinished(*introduction, *window);
}

Engine::Routine MapTutorialsManager::TryShowPiggyBankTutorial() {
    auto* introduction = _introducePiggyBank.Get();
    if (!introduction || !State::PiggyBankController::Instance()->IsActive()) co_return;
    const auto window = WaitUntilWindowHide::ForRequest(WindowType::PiggyBankWindow);
    if (!introduction->TryBeginTutorial()) co_return;
    co_await WaitUntilFinished(*introduction, *window);
}

// The tutorial lasts until the tasks window closes; the chain waits for the
// introduction's window only.
Engine::Routine MapTutorialsManager::TryShowTasksTutorial() {
    // Copied as a Ref, not taken as a raw pointer, because it is used again after the wait.
    const Engine::Ref<Tutorial::IntroduceTasksTutorial> introduction = introduceTasks;
    if (!introduction) co_return;
    const auto window = WaitUntilWindowHide::ForRequest(WindowType::IntroduceTasksWindow);
    if (!introduction->TryBeginTutorial()) co_return;
    const std::shared_ptr<Engine::CustomWait> hidden = window;
    co_await hidden;
    // The wait also ends for a window that never came, so the two endings are told apart here.
    if (window->CameToNothing())
        if (auto* shown = introduction.Get()) shown->GiveUp();
}

}  // namespace Velmoran::Game::Map
