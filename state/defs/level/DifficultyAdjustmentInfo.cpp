/*
 * Builds the curve and scenario catalogues, both keyed by id. Each callback makes its record from
 * the id and ignores the second argument.
 */
#include "state/defs/level/DifficultyAdjustmentInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

DifficultyAdjustmentInfo& DifficultyAdjustmentInfo::Load(pugi::xml_node element) {
    Curves = DefsXml::LoadDict<DifficultyCurveInfo>(element, "curve",
                                                   [](const std::string& id, int) { return DifficultyCurveInfo(id); });
    Scenarios = DefsXml::LoadDict<DifficultyScenarioInfo>(
        element, "scenario", [](const std::string& id, int) { return DifficultyScenarioInfo(id); });
    // Kept as plain text and not looked up in Scenarios here.
    DefaultScenarioId = DefsXml::XmlUtils::GetAttrValue(element, "default_scenario_id", "");
    return *this;
}

}  // namespace Velmoran::State
