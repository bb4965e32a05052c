/*
 * Turns a list of points into a function from moves progress to target goal progress. Load fills
 * the points; Evaluate then scans them for the nearest neighbours of the given progress and
 * interpolates between the two.
 */
#include "state/defs/level/DifficultyCurveInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "state/defs/DefsXml.h"

namespace Velmoran::State {
namespace {

namespace XmlUtils = DefsXml::XmlUtils;

bool ApproximatelyEqual(float a, float b) {
    // The floor of 1 keeps the tolerance near 1e-6 for values close to 0, where a purely relative
    // one would shrink to nothing.
    const float scale = std::max({std::fabs(a), std::fabs(b), 1.0f});
    return std::fabs(a - b) <= std::numeric_limits<float>::epsilon() * 8.0f * scale;
}

}  // namespace

const DifficultyCurvePointInfo DifficultyCurvePointInfo::Zero{};

DifficultyCurvePointInfo& DifficultyCurvePointInfo::Load(pugi::xml_node element) {
    MovesProgress = XmlUtils::GetAttrValue(element, "moves_progress", 0.0f);
    GoalsProgress = XmlUtils::GetAttrValue(element, "goals_progress", 0.0f);
    return *this;
}

// Id is not read here; it stays as the constructor set it.
DifficultyCurveInfo& DifficultyCurveInfo::Load(pugi::xml_node element) {
    Points = DefsXml::LoadList<DifficultyCurvePointInfo>(element, "point");
    return *this;
}

// Points may come in any order except that the last must have the greatest moves progress, as it
// is the first candidate for upper. With points (0.5, 0.4) and (1, 1), m = 0.25 gives lower (0,
// 0), upper (0.5, 0.4), t = 0.5 and the result 0.2.
std::optional<float> DifficultyCurveInfo::Evaluate(float m) const {
    if (Points.empty()) return std::nullopt;
    DifficultyCurvePointInfo lower = DifficultyCurvePointInfo::Zero;
    DifficultyCurvePointInfo upper = Points.back();
    for (const auto& p : Points) {
        if (p.MovesProgress <= m && p.MovesProgress >= lower.MovesProgress) {
            lower = p;
        } else if (p.MovesProgress >= m && p.MovesProgress <= upper.MovesProgress) {
            upper = p;
        }
    }
    // Beyond the last point both bounds are that point; returning here gives the flat end and
    // avoids dividing by zero.
    if (ApproximatelyEqual(upper.MovesProgress, lower.MovesProgress)) return upper.GoalsProgress;
    const float t = std::clamp((m - lower.MovesProgress) / (upper.MovesProgress - lower.MovesProgress), 0.0f, 1.0f);
    return lower.GoalsProgress + (upper.GoalsProgress - lower.GoalsProgress) * t;
}

}  // namespace Velmoran::State
