#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/analytics/GoldFlowSource.h"

namespace Velmoran::Tools {

// One parameter's value: a 32-bit integer, a text or a flow source.
using AnalyticsValue = std::variant<int, std::string, INVENTORY_GOLD_FLOW_SOURCES>;

struct AnalyticsParam {
    std::string name;
    AnalyticsValue value;

    friend bool operator==(const AnalyticsParam&, const AnalyticsParam&) = default;
};

// An event's parameters in the order they were added; providers keep it.
using AnalyticsParams = std::vector<AnalyticsParam>;

// The text form: integers as decimal digits, a source as its name.
std::string ValueText(const AnalyticsValue& value);
// Every value in its text form, the order kept.
AnalyticsParams AsTextParams(const AnalyticsParams& params);
// "name=value name=value", in order.
std::string ParamsText(const AnalyticsParams& params);

}  // namespace Velmoran::Tools
