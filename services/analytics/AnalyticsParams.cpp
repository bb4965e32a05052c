/*
 * Turns event parameters into text, with ValueText converting one value and the other two
 * functions applying it along the list in order.
 */
#include "services/analytics/AnalyticsParams.h"

namespace Velmoran::Tools {

std::string ValueText(const AnalyticsValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // By now only the enum alternative is left, so win becomes "win"; std::get would throw on a
    // valueless variant.
    return Quenzal::Utils::EnumToString(std::get<INVENTORY_GOLD_FLOW_SOURCES>(value));
}

AnalyticsParams AsTextParams(const AnalyticsParams& params) {
    AnalyticsParams texts;
    texts.reserve(params.size());
    for (const auto& [name, value] : params) texts.push_back({name, ValueText(value)});
    return texts;
}

std::string ParamsText(const AnalyticsParams& params) {
    std::string text;
    for (const auto& [name, value] : params) {
        if (!text.empty()) text += ' ';
        text += name + '=' + ValueText(value);
    }
    return text;
}

}  // namespace Velmoran::Tools
