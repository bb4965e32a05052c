#include "map/tutorials/MapTutorialsManager.h"

#include <memory>

#include "state/piggybank/PiggyBankController.h"
#include "state/winstreak/WinStreakController.h"
#include "windows/WaitUntilWindowHide.h"

namespace Velmoran::Game::Map {

namespace {

Engine::Routine WaitUntilFinished(Tutorial::WindowIntroduction& introduction) {
    Engine::Ref<Tutorial::WindowIntroduction> shown(&introduction);
    while (shown && !shown->IsFinished()) co_await Engine::NextFrame{};
}

}  // namespace

void MapTutorialsManager::SetChainSteps(MapStartupChain& chain,
                                        const Engine::Ref<Rewards::DailyQuestMainButton>& dailyButton) {
    using Step = MapStartupChain::Step;
    Engine::Ref<MapTutorialsManager> self(this);
    const auto step = [self](Engine::Routine (MapTutorialsManager::*routine)()) {
        return [self, routine]() -> Engine::Routine {
            if (auto* manager = self.Get()) co_await (manager->*routine)();
        };
    };
    chain.SetStep(Step::BoosterTutorial, step(&MapTutorialsManager::TryShowBusterTutorial));
    chain.SetStep(Step::WinStreakTutorial, step(&MapTutorialsManager::TryShowWinStreakTutorial));
    chain.SetStep(Step::PiggyBankTutorial, step(&MapTutorialsManager::TryShowPiggyBankTutorial));
    chain.SetStep(Step::TasksTutorial, [self, dailyButton]() -> Engine::Routine {
        if (auto* daily = dailyButton.Get()) daily->Init();
        if (auto* manager = self.Get()) co_await manager->TryShowTasksTutorial();
    });
}

Engine::Routine MapTutorialsManager::TryShowBusterTutorial() {
    for (const auto& entry : _introduceBoosts) {
        auto* introduction = entry.Get();
        if (!introduction || !introduction->TryBeginTutorial()) continue;
        co_await WaitUntilFinished(*introduction);
        co_return;
    }
}

Engine::Routine MapTutorialsManager::TryShowWinStreakTutorial() {
    auto* introduction = _introduceWinStreak.Get();
    if (!introduction || !State::WinStreakController::Instance()->IsActive() || !introduction->TryBeginTutorial())
        co_return;
    co_await WaitUntilFinished(*introduction);
}

Engine::Routine MapTutorialsManager::TryShowPiggyBankTutorial() {
    auto* introduction = _introducePiggyBank.Get();
    if (!introduction || !State::PiggyBankController::Instance()->IsActive() || !introduction->TryBeginTutorial())
        co_return;
    co_await WaitUntilFinished(*introduction);
}

Engine::Routine MapTutorialsManager::TryShowTasksTutorial() {
    auto* introduction = introduceTasks.Get();
    if (!introduction) co_return;
    // Made before the window can appear, so its appearance is seen.
    std::shared_ptr<Engine::CustomWait> wait =
        std::make_shared<Game::UI::WaitUntilWindowHide>(Quenzal::Common::UI::WindowType::IntroduceTasksWindow);
    if (!introduction->TryBeginTutorial()) co_return;
    co_await wait;
}

}  // namespace Velmoran::Game::Map
