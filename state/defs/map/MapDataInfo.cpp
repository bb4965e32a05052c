/*
 * Builds a map from its zones and lists of ids. Load does not set the name of a map or zone: it
 * comes in through the constructor, which for zones is called by the lambda given to LoadDict.
 */
#include "state/defs/map/MapDataInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

ZoneInfo& ZoneInfo::Load(pugi::xml_node element) {
    ZoneUnlockConditionTaskId = DefsXml::XmlUtils::GetAttrValue(element, "unlock_condition_task_id", "");
    // These lists hold bare ids, so a separate look-up is needed to reach the quest or task
    // itself.
    Levels = DefsXml::LoadIds(element, "level");
    Quests = DefsXml::LoadIds(element, "quest");
    TaksIds = DefsXml::LoadIds(element, "task");
    return *this;
}

MapDataInfo& MapDataInfo::Load(pugi::xml_node element) {
    MapZones = DefsXml::LoadDict<ZoneInfo>(element, "zones", "zone",
                                           [](const std::string& id, int) { return ZoneInfo(id); });
    Dialogues = DefsXml::LoadIds(element, "dialogue");
    TutorialLevels = DefsXml::LoadIds(element, "tutorial_level");
    return *this;
}

}  // namespace Velmoran::State
