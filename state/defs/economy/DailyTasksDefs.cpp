/*
 * Builds the daily tasks from the top down: the root loads its chains, a chain its tasks, and a
 * task its goals and reward pack, each through its own Load. A task's place in its chain comes
 * from document order, not from an attribute.
 */
#include "state/defs/economy/DailyTasksDefs.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

TaskGoal& TaskGoal::Load(pugi::xml_node element) {
    Name = DefsXml::XmlUtils::GetAttrValue(element, "id", "");
    count = DefsXml::XmlUtils::GetAttrValue(element, "value", 0);
    return *this;
}

DailyTaskInfo& DailyTaskInfo::Load(pugi::xml_node element) {
    GoalsLocKey = DefsXml::XmlUtils::GetAttrValue(element, "title_loc_key", "");
    Goals = DefsXml::LoadList<TaskGoal>(element, "goals", "item");
    RewardPack = DefsXml::LoadChild<RewardPackItemInfo>(element, "rewards");
    return *this;
}

DailyChainInfo& DailyChainInfo::Load(pugi::xml_node element) {
    Tasks = DefsXml::LoadList<DailyTaskInfo>(element, "task");
    // Numbered here because DailyTaskInfo::Load does not know the task's place and leaves
    // StepIndex at 0: three tasks get 0, 1 and 2.
    for (std::size_t i = 0; i < Tasks.size(); ++i) Tasks[i].StepIndex = static_cast<int>(i);
    return *this;
}

DailyTasksDefs& DailyTasksDefs::Load(pugi::xml_node element) {
    EndGameModificator = DefsXml::XmlUtils::GetAttrValue(element, "end_game_modification", EndGameModificator);
    ShowCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_condition");
    DailyChains = DefsXml::LoadList<DailyChainInfo>(element, "chain");
    return *this;
}

}  // namespace Velmoran::State
