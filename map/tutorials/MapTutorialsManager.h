#pragma once
#include <vector>

#include "map/DailyQuestMainButton.h"
#include "map/MapStartupChain.h"
#include "map/tutorials/IntroduceBoostTutorial.h"
#include "map/tutorials/IntroducePiggyBankTutorial.h"
#include "map/tutorials/IntroduceTasksTutorial.h"
#include "map/tutorials/IntroduceWinStreakTutorial.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Map {

// The map's window introductions, each a step of the start-up chain that
// waits for its introduction when one begins.
class MapTutorialsManager : public Engine::Component {
public:
    // Set in the scene; in order of trial.
    std::vector<Engine::Ref<Tutorial::IntroduceBoostTutorial>> _introduceBoosts;
    Engine::Ref<Tutorial::IntroduceWinStreakTutorial> _introduceWinStreak;
    Engine::Ref<Tutorial::IntroducePiggyBankTutorial> _introducePiggyBank;
    Engine::Ref<Tutorial::IntroduceTasksTutorial> introduceTasks;

    // Puts the four routines into their slots of the chain; the tasks
    // introduction's slot first sets the daily task button up.
    void SetChainSteps(MapStartupChain& chain, const Engine::Ref<Rewards::DailyQuestMainButton>& dailyButton);

    // The first booster introduction that begins, until it has finished.
    Engine::Routine TryShowBusterTutorial();
    Engine::Routine TryShowWinStreakTutorial();
    Engine::Routine TryShowPiggyBankTutorial();
    // Until the introduction window hides; the tutorial lasts longer.
    Engine::Routine TryShowTasksTutorial();
};

}  // namespace Velmoran::Game::Map
