#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace Velmoran::State {

// A point of a difficulty curve: after this share of the moves, this share
// of the goals should be reached.
struct DifficultyCurvePointInfo {
    float MovesProgress = 0.0f;  // "moves_progress"
    float GoalsProgress = 0.0f;  // "goals_progress"

    // Stands in front of every curve's first point.
    static const DifficultyCurvePointInfo Zero;

    DifficultyCurvePointInfo& Load(pugi::xml_node element);
    static DifficultyCurvePointInfo FromNode(pugi::xml_node element) { return DifficultyCurvePointInfo{}.Load(element); }
};

// A curve from moves progress to target goal progress, keyed by "id".
struct DifficultyCurveInfo {
    std::string Id;
    std::vector<DifficultyCurvePointInfo> Points;  // each "point", in document order

    DifficultyCurveInfo() = default;
    explicit DifficultyCurveInfo(std::string id) : Id(std::move(id)) {}

    DifficultyCurveInfo& Load(pugi::xml_node element);

    // The target goal progress at moves progress m: piecewise linear through
    // (0, 0) and the points, flat beyond the last one; none without points.
    std::optional<float> Evaluate(float movesProgress) const;
};

}  // namespace Velmoran::State
