#include "state/purchases/PurchasesState.h"

#include <cstdio>
#include <regex>

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::Purchases {

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using Quenzal::State::Common::TimeDelta;

namespace {

constexpr std::string_view kRecord = "Purchases.State";
constexpr std::int64_t kTicksPerSecond = 10'000'000;

}  // namespace

std::string FormatConstantSpan(TimeDelta span) {
    std::int64_t ticks = span.Span().count();
    const bool negative = ticks < 0;
    if (negative) ticks = -ticks;
    const std::int64_t seconds = ticks / kTicksPerSecond;
    const std::int64_t fraction = ticks % kTicksPerSecond;
    const std::int64_t days = seconds / 86400;
    char text[64];
    int length = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    if (days > 0) length += std::snprintf(text + length, sizeof text - length, "%lld.", static_cast<long long>(days));
    length += std::snprintf(text + length, sizeof text - length, "%02lld:%02lld:%02lld",
                            static_cast<long long>(seconds / 3600 % 24), static_cast<long long>(seconds / 60 % 60),
                            static_cast<long long>(seconds % 60));
    if (fraction > 0) std::snprintf(text + length, sizeof text - length, ".%07lld", static_cast<long long>(fraction));
    return text;
}

std::optional<TimeDelta> ParseConstantSpan(std::string_view text) {
    static const std::regex form(R"(^(-)?(?:(\d{1,8})\.)?(\d{1,2}):(\d{1,2}):(\d{1,2})(?:\.(\d{1,7}))?$)");
    std::cmatch parts;
    if (!std::regex_match(text.begin(), text.end(), parts, form)) return std::nullopt;
    const auto number = [&](int i) { return parts[i].matched ? std::stoll(parts[i].str()) : 0LL; };
    const long long hours = number(3), minutes = number(4), seconds = number(5);
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    std::string fraction = parts[6].str();
    fraction.resize(7, '0');
    const long long ticks =
        ((number(2) * 86400 + hours * 3600 + minutes * 60 + seconds) * kTicksPerSecond) + std::stoll(fraction);
    return TimeDelta::FromSpan(TimeDelta::Ticks(parts[1].matched ? -ticks : ticks));
}

State& State::Load(XmlUtils::XmlElement node) {
    for (pugi::xml_node child : node.children("purchase")) {
        const std::string id = ReadSavedText(child, "id", "", kRecord);
        if (!id.empty()) Purchases[id] = ReadSavedAttr(child, "value", 0, kRecord);
    }
    const std::string conversion = ReadSavedText(node, "conversion_time", "", kRecord);
    ConversionTime = ParseConstantSpan(conversion).value_or(TimeDelta::Zero);
    for (pugi::xml_node child : node.children("granted")) {
        const std::string id = ReadSavedText(child, "transaction", "", kRecord);
        if (!id.empty()) Granted.insert(id);
    }
    for (pugi::xml_node child : node.children("pending_effect")) {
        PendingEffect effect{ReadSavedText(child, "transaction", "", kRecord), ReadSavedText(child, "id", "", kRecord)};
        if (!effect.TransactionId.empty() && !effect.ProductId.empty()) PendingEffects.push_back(std::move(effect));
    }
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    for (const auto& [id, count] : Purchases) {
        pugi::xml_node child = elem.append_child("purchase");
        XmlUtils::AddAttrValue(child, "id", id);
        XmlUtils::AddAttrValue(child, "value", count);
    }
    XmlUtils::AddAttrValue(elem, "conversion_time", FormatConstantSpan(ConversionTime));
    for (const std::string& id : Granted) XmlUtils::AddAttrValue(elem.append_child("granted"), "transaction", id);
    for (const PendingEffect& effect : PendingEffects) {
        pugi::xml_node child = elem.append_child("pending_effect");
        XmlUtils::AddAttrValue(child, "transaction", effect.TransactionId);
        XmlUtils::AddAttrValue(child, "id", effect.ProductId);
    }
}

}  // namespace Velmoran::State::Purchases
