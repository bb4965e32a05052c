#include "state/purchases/PurchasesState.h"

#include "core/logging/Log.h"
#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"
#include "state/time/ConstantSpanText.h"

namespace Velmoran::State::Purchases {

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using Quenzal::State::Common::TimeDelta;

namespace {

constexpr std::string_view kRecord = "Purchases.State";

}  // namespace

State& State::Load(XmlUtils::XmlElement node) {
    for (pugi::xml_node child : node.children("purchase")) {
        const std::string id = ReadSavedText(child, "id", "", kRecord);
        if (!id.empty()) Purchases[id] = ReadSavedAttr(child, "value", 0, kRecord);
    }
    const std::string conversion = ReadSavedText(node, "conversion_time", "", kRecord);
    const auto span = Quenzal::State::ConstantSpanText::Parse(conversion);
    if (!span && !conversion.empty())
        Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::Purchase,
                                              "{0}. conversion_time '{1}' is not a time span; zero is used", kRecord,
                                              conversion);
    ConversionTime = span.value_or(TimeDelta::Zero);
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
    XmlUtils::AddAttrValue(elem, "conversion_time", Quenzal::State::ConstantSpanText::Format(ConversionTime));
    for (const std::string& id : Granted) XmlUtils::AddAttrValue(elem.append_child("granted"), "transaction", id);
    for (const PendingEffect& effect : PendingEffects) {
        pugi::xml_node child = elem.append_child("pending_effect");
        XmlUtils::AddAttrValue(child, "transaction", effect.TransactionId);
        XmlUtils::AddAttrValue(child, "id", effect.ProductId);
    }
}

}  // namespace Velmoran::State::Purchases
