#pragma once
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace Velmoran::State {

// The curve a scenario uses from this attempt number on; an entry without
// "attempt" (-1) covers every attempt no other entry covers.
struct AttemptCurveInfo {
    int Attempt = -1;     // "attempt"
    std::string CurveId;  // "curve_id"; entries without one are ignored

    AttemptCurveInfo& Load(pugi::xml_node element);
    static AttemptCurveInfo FromNode(pugi::xml_node element) { return AttemptCurveInfo{}.Load(element); }
};

// Which difficulty curve a level start uses: the chance curve with the given
// chance, else the curve of the attempt number.
struct DifficultyScenarioInfo {
    std::string Id;                                 // "id"
    float Chance = 0.0f;                            // "chance"
    std::string ChanceCurveId;                      // "chance_curve_id"
    std::vector<AttemptCurveInfo> DifficultyCurves; // each "curve"

    // What a level without its own scenario has.
    static const DifficultyScenarioInfo Empty;

    DifficultyScenarioInfo() = default;
    explicit DifficultyScenarioInfo(std::string id) : Id(std::move(id)) {}

    DifficultyScenarioInfo& Load(pugi::xml_node element);
    // Empty without an element.
    static DifficultyScenarioInfo FromNode(pugi::xml_node element);
};

}  // namespace Velmoran::State
