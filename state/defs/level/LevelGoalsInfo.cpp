/*
 * Reads a level's goals as two lists and sums them by id into a tally the caller owns. Load
 * replaces the lists, while AddTo only adds, so several goal sets can go into the same counts.
 */
#include "state/defs/level/LevelGoalsInfo.h"

#include <algorithm>

#include "state/defs/DefsXml.h"

namespace Velmoran::State {
namespace {

namespace XmlUtils = DefsXml::XmlUtils;

// A linear search that keeps first-seen order: a new id goes to the end, a known one has its count
// raised in place.
void Add(LevelGoalCounts& counts, const std::string& id, int count) {
    const auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == id; });
    if (it == counts.end()) {
        counts.emplace_back(id, count);
    } else {
        it->second += count;
    }
}

}  // namespace

MatchItemGoalInfo& MatchItemGoalInfo::Load(pugi::xml_node element) {
    ItemId = XmlUtils::GetAttrValue(element, "item_id", "");
    Count = XmlUtils::GetAttrValue(element, "count", 0);
    return *this;
}

BreakAnomalyGoalInfo& BreakAnomalyGoalInfo::Load(pugi::xml_node element) {
    AnomalyId = XmlUtils::GetAttrValue(element, "id", "");
    Count = XmlUtils::GetAttrValue(element, "count", 0);
    return *this;
}

LevelGoalsInfo& LevelGoalsInfo::Load(pugi::xml_node element) {
    MatchItems = DefsXml::LoadList<MatchItemGoalInfo>(element, "match_item");
    BreakAnomalies = DefsXml::LoadList<BreakAnomalyGoalInfo>(element, "break_anomaly");
    return *this;
}

// The tally is not cleared first. Items and blockers share one set of ids: a "match_item" A with 5
// and a "break_anomaly" A with 3 end as a single entry of 8, at the place where A was first added.
void LevelGoalsInfo::AddTo(LevelGoalCounts& counts) const {
    for (const auto& goal : MatchItems) Add(counts, goal.ItemId, goal.Count);
    for (const auto& goal : BreakAnomalies) Add(counts, goal.AnomalyId, goal.Count);
}

}  // namespace Velmoran::State
