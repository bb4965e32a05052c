/*
 * Builds a level's settings from attributes, nested records and two lists. Both lists come out of
 * the same "field_items" element, split by child name, so how the two kinds were interleaved there
 * is lost.
 */
#include "state/defs/level/LevelSettingsInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

namespace XmlUtils = DefsXml::XmlUtils;

LevelSettingsInfo& LevelSettingsInfo::Load(pugi::xml_node element) {
    // UnlimitedMoves is the lowest int, so it also passes a test such as "MovesCount <= 0";
    // compare with it first.
    MovesCount = XmlUtils::GetAttrValue(element, "moves_count", UnlimitedMoves);
    ShowStartupGoalsPanel = XmlUtils::GetAttrValue(element, "show_startup_goals_panel", true);
    ShowGoalsPanelTitle = XmlUtils::GetAttrValue(element, "show_goals_panel_title", false);
    ActivePowerUps = XmlUtils::GetAttrValue(element, "active_power_ups", true);
    ShowAllSublevels = XmlUtils::GetAttrValue(element, "show_all_sublevels", true);
    Hints = DefsXml::LoadChild(element, "hints", Hints);
    // FromNode is called without a check, so it has to cope with a null node when the child is
    // absent.
    CustomDifficultyScenario =
        DifficultyScenarioInfo::FromNode(XmlUtils::SelectSingleNode(element, "custom_difficulty_scenario"));
    FieldItems = DefsXml::LoadList<ItemSpawnInfo>(element, "field_items", "match_item");
    ItemAnomalies = DefsXml::LoadList<ItemAnomalySpawnInfo>(element, "field_items", "item_anomaly");
    return *this;
}

}  // namespace Velmoran::State
