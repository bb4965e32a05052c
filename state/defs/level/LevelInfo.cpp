/*
 * Fills a level record from its element, plain values from attributes and nested parts from child
 * elements. Each field is assigned anew, so a second Load on the same record does not use the
 * earlier values as defaults.
 */
#include "state/defs/level/LevelInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

namespace XmlUtils = DefsXml::XmlUtils;

LevelInfo& LevelInfo::Load(pugi::xml_node element) {
    Name = XmlUtils::GetAttrValue(element, "id", "");
    LevelSceneId = XmlUtils::GetAttrValue(element, "level_scene_id", "");
    FieldId = XmlUtils::GetAttrValue(element, "field_id", "");
    IsRepeatable = XmlUtils::GetAttrValue(element, "repeatable", true);
    DifficultyLevel = XmlUtils::GetAttrValue(element, "difficulty_level", 0);
    DifficultyScenarioId = XmlUtils::GetAttrValue(element, "difficulty_scenario_id", "");
    // These goals sit in a "goals" child, whereas SublevelInfo reads its goals straight from its
    // own element.
    CommonGoals = DefsXml::LoadChild<LevelGoalsInfo>(element, "goals");
    Sublevels = DefsXml::LoadList<SublevelInfo>(element, "sublevel");
    StartItems = DefsXml::LoadList<StartupItemsInfo>(element, "startup_items");
    Anomalies = DefsXml::LoadChild<LevelAnomaliesInfo>(element, "anomalies");
    Settings = DefsXml::LoadChild<LevelSettingsInfo>(element, "level_settings");
    return *this;
}

}  // namespace Velmoran::State
