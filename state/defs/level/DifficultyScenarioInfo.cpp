/*
 * Loads scenarios and their attempt-to-curve entries, which refer to curves by id only.
 */
#include "state/defs/level/DifficultyScenarioInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

namespace XmlUtils = DefsXml::XmlUtils;

const DifficultyScenarioInfo DifficultyScenarioInfo::Empty{};

AttemptCurveInfo& AttemptCurveInfo::Load(pugi::xml_node element) {
    Attempt = XmlUtils::GetAttrValue(element, "attempt", -1);
    CurveId = XmlUtils::GetAttrValue(element, "curve_id", "");
    return *this;
}

DifficultyScenarioInfo& DifficultyScenarioInfo::Load(pugi::xml_node element) {
    // The id given to the constructor serves as the fallback, while the chance fields go back to
    // fixed values.
    Id = XmlUtils::GetAttrValue(element, "id", Id);
    Chance = XmlUtils::GetAttrValue(element, "chance", 0.0f);
    ChanceCurveId = XmlUtils::GetAttrValue(element, "chance_curve_id", "");
    DifficultyCurves = DefsXml::LoadList<AttemptCurveInfo>(element, "curve");
    return *this;
}

DifficultyScenarioInfo DifficultyScenarioInfo::FromNode(pugi::xml_node element) {
    // A null node tests false. The caller gets its own copy of Empty, so changing the result
    // leaves the shared record as it was.
    if (!element) return Empty;
    return DifficultyScenarioInfo{}.Load(element);
}

}  // namespace Velmoran::State
