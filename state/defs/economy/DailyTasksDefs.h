#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"
#include "state/defs/economy/RewardPackItemInfo.h"

namespace Velmoran::State {

// One goal of a daily task (element "item"): so many of what `Name` counts,
// an item id, a powerup kind or a combination name.
struct TaskGoal {
    std::string Name;  // "id"
    int count = 0;     // "value"; see DailyTasksController::GetGoalCount for what it needs

    TaskGoal& Load(pugi::xml_node element);
};

// A task of a day's chain (element "task").
struct DailyTaskInfo {
    std::string GoalsLocKey;  // "title_loc_key"
    int StepIndex = 0;        // its place in the chain, from 0
    std::vector<TaskGoal> Goals;   // each "item" of the first "goals"
    RewardPackItemInfo RewardPack;  // first "rewards"

    DailyTaskInfo& Load(pugi::xml_node element);
};

// The tasks of one day (element "chain"), in order.
struct DailyChainInfo {
    std::vector<DailyTaskInfo> Tasks;

    DailyChainInfo& Load(pugi::xml_node element);
};

// The daily task chains (element "daily_tasks"), one a day and round again.
struct DailyTasksDefs {
    // "end_game_modification": how many times more a goal needs once every level is completed.
    int EndGameModificator = 3;
    AccesibilityConditionInfo ShowCondition;  // first "show_condition"
    std::vector<DailyChainInfo> DailyChains;  // each "chain"; its place is the day index

    DailyTasksDefs& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
