/*
 * Maps the progress records to and from their XML elements. ProgressState handles the level
 * records and passes the "player_progress" child to PlayerProgressData, which reads and writes its
 * own attributes and its "crystals" children. Loading checks each level id against the
 * definitions, while saving writes whatever is held.
 */
#include "state/progress/ProgressState.h"

#include <utility>

#include "state/DefsController.h"
#include "state/SavedAttr.h"
#include "state/defs/DefsXml.h"

namespace Velmoran::State {

namespace XmlUtils = DefsXml::XmlUtils;

PlayerProgressData& PlayerProgressData::Load(pugi::xml_node element) {
    constexpr std::string_view record = "PlayerProgressData";
    CurrentMapId = ReadSavedAttr(element, "current_map_id", std::string(), record);
    CurrentLevelIdInInfinityMode = ReadSavedAttr(element, "infinity_mode_level_id", std::string(), record);
    XmlUtils::ForEachSavedEntry(element, "crystals", record, [&](const std::string& id, pugi::xml_node child) {
        StarsQuantity.Set(id, ReadSavedAttr(child, "value", 0, record));
    });
    return *this;
}

void PlayerProgressData::Save(pugi::xml_node element) const {
    XmlUtils::AddAttrValue(element, "current_map_id", CurrentMapId);
    XmlUtils::AddAttrValue(element, "infinity_mode_level_id", CurrentLevelIdInInfinityMode);
    // One element per map, zero included: two maps holding 3 and 0 stars give two "crystals"
    // elements.
    for (const auto& [mapId, stars] : StarsQuantity) {
        pugi::xml_node child = element.append_child("crystals");
        XmlUtils::AddAttrValue(child, "id", mapId);
        XmlUtils::AddAttrValue(child, "value", stars);
    }
}

ProgressState& ProgressState::Load(pugi::xml_node element, const DefsController& defs) {
    XmlUtils::ForEachSavedEntry(element, "levels_progress", "ProgressState", [&](const std::string& id,
                                                                                 pugi::xml_node child) {
        // The result is unused: the call is here for its check, which has to precede Set so that a
        // level without a definition gets no record.
        DefinitionOf(defs.FindLevelInfo(id));
        LevelProgress level(id);
        level.Load(child);
        LevelsProgress.Set(id, std::move(level));
    });
    // Reset first, so that nothing from an earlier load survives when the element is missing.
    PlayerProgress = PlayerProgressData();
    if (pugi::xml_node player = element.child("player_progress")) PlayerProgress.Load(player);
    return *this;
}

void ProgressState::Save(pugi::xml_node element) const {
    for (const auto& [id, level] : LevelsProgress) level.Save(element.append_child("levels_progress"));
    PlayerProgress.Save(element.append_child("player_progress"));
}

}  // namespace Velmoran::State
