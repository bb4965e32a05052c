#pragma once
#include <array>
#include <functional>

#include "platform/Routine.h"

namespace Velmoran::Game::Map {

// The map's start-up chain: 23 step slots in a fixed order. Each feature
// puts its routine into its own slot when the map is set up; a run awaits
// the slots one after another and a slot left empty is passed at once.
class MapStartupChain {
public:
    enum Step {
        StarsChest,
        ForceShowOffer,
        BoosterTutorial,
        Quests,
        Dialogues,
        Zones,
        Pets,
        WelcomeBack,
        QuestsAgain,
        DialoguesAgain,
        Tasks,
        QuestCustomization,
        WinStreakTutorial,
        PiggyBankTutorial,
        DailyTasks,
        DailyRewards,
        PiggyBank,
        UnlimitedLives,
        WitchCinema,
        FortuneWheel,
        TripleOffer,
        TasksTutorial,
        MapInited,
        Count
    };
    using StepRoutine = std::function<Engine::Routine()>;

    void SetStep(Step step, StepRoutine routine) { steps_[step] = std::move(routine); }
    // Every slot in order. A step that fails is logged and passed, so a run
    // always reaches its end.
    Engine::Routine Run() const;

private:
    std::array<StepRoutine, Count> steps_;
};

}  // namespace Velmoran::Game::Map
