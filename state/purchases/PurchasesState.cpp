/*
 * Reads and writes the purchase record as XML and keeps the ledger of granted transactions. Load
 * takes the counts, the conversion time, the grants and the pending effects in turn, and Save
 * writes them back under the same names. Grants and effects are both cut to the newest
 * kKeptGrants, which works only because their vectors run oldest first. Grants are also kept free
 * of duplicates; pending effects are not.
 */
#include "state/purchases/PurchasesState.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/logging/Log.h"
#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"
#include "state/time/ConstantSpanText.h"

namespace Velmoran::State::Purchases {

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using Quenzal::State::Common::TimeDelta;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {

constexpr std::string_view kRecord = "Purchases.State";

// The transaction id of a ledger entry; empty, logged, when it is missing or
// longer than any store's.
std::string TransactionOf(XmlUtils::XmlElement child) {
    const std::string id = ReadSavedText(child, "transaction", "", kRecord);
    // The limit itself still passes: an id of 512 characters is kept, one of 513 is dropped.
    const char* reason = id.empty() ? "no \"transaction\""
                         : id.size() > State::kLongestTransactionId ? "a \"transaction\" longer than any store's"
                                                                    : nullptr;
    if (!reason) return id;
    Log::TraceErrorFormat(LogTag::State, "{0}. Load. Entry <{1}> dropped: {2}", kRecord, std::string(child.name()),
                          reason);
    return {};
}

// Keeps the newest kKeptGrants of `entries`, logged once when any goes.
template <class T>
void KeepTheNewest(std::vector<T>& entries, std::string_view name) {
    if (entries.size() <= State::kKeptGrants) return;
    // The oldest entries stand at the front, so the surplus is cut there: of 1003 entries the
    // first 3 go and the other 1000 keep their order.
    const std::size_t dropped = entries.size() - State::kKeptGrants;
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(dropped));
    Log::TraceErrorFormat(LogTag::State, "{0}. Load. The oldest {1} entries <{2}> dropped: only the newest {3} are kept",
                          kRecord, dropped, std::string(name), State::kKeptGrants);
}

}  // namespace

bool State::IsGranted(const std::string& transactionId) const {
    return std::find(Granted.begin(), Granted.end(), transactionId) != Granted.end();
}

void State::AddGranted(const std::string& transactionId) {
    // An id already in the ledger keeps its place; granting it again does not make it newer.
    if (IsGranted(transactionId)) return;
    Granted.push_back(transactionId);
    // One id came in, so taking one from the front restores the limit: the 1001st grant pushes out
    // the oldest.
    if (Granted.size() > kKeptGrants) Granted.erase(Granted.begin());
}

State& State::Load(XmlUtils::XmlElement node, const DefsDict<PurchaseInfo>& defined) {
    XmlUtils::ForEachSavedEntry(node, "purchase", kRecord, [&](const std::string& id, XmlUtils::XmlElement child) {
        // The result is not used. The call comes before the assignment so that a product `defined`
        // does not hold leaves no count behind.
        DefinitionOf(defined.Find(id));
        Purchases[id] = ReadSavedAttr(child, "value", 0, kRecord);
    });
    const std::string conversion = ReadSavedText(node, "conversion_time", "", kRecord);
    const auto span = Quenzal::State::ConstantSpanText::Parse(conversion);
    // An empty text becomes zero without a log line; only a text that is there and does not parse
    // is reported.
    if (!span && !conversion.empty())
        Log::TraceErrorFormat(LogTag::Purchase, "{0}. conversion_time '{1}' is not a time span; zero is used", kRecord,
                              conversion);
    ConversionTime = span.value_or(TimeDelta::Zero);
    std::vector<std::string> granted;
    for (XmlUtils::XmlElement child : node.children("granted"))
        if (std::string id = TransactionOf(child); !id.empty()) granted.push_back(std::move(id));
    // Cut before AddGranted sees the ids, so the loss is logged once and not hidden in its
    // one-by-one erasing. Duplicates still count here: if the 1000 entries kept hold one id twice,
    // the ledger ends with 999.
    KeepTheNewest(granted, "granted");
    for (const std::string& id : granted) AddGranted(id);
    XmlUtils::ForEachSavedEntry(node, "pending_effect", kRecord, [&](const std::string& id, XmlUtils::XmlElement child) {
        DefinitionOf(defined.Find(id));
        if (std::string transaction = TransactionOf(child); !transaction.empty())
            PendingEffects.push_back({std::move(transaction), id});
    });
    KeepTheNewest(PendingEffects, "pending_effect");
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    for (const auto& [id, count] : Purchases) {
        XmlUtils::XmlElement child = elem.append_child("purchase");
        XmlUtils::AddAttrValue(child, "id", id);
        XmlUtils::AddAttrValue(child, "value", count);
    }
    XmlUtils::AddAttrValue(elem, "conversion_time", Quenzal::State::ConstantSpanText::Format(ConversionTime));
    // Written in vector order, which Load needs to tell old grants from new ones.
    for (const std::string& id : Granted) XmlUtils::AddAttrValue(elem.append_child("granted"), "transaction", id);
    for (const PendingEffect& effect : PendingEffects) {
        XmlUtils::XmlElement child = elem.append_child("pending_effect");
        XmlUtils::AddAttrValue(child, "transaction", effect.TransactionId);
        XmlUtils::AddAttrValue(child, "id", effect.ProductId);
    }
}

}  // namespace Velmoran::State::Purchases
