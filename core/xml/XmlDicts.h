#pragma once
#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlError.h"
#include "core/xml/XmlLists.h"
#include "core/xml/XmlRecords.h"

// Dictionaries keyed by text: children of one name, each with the key in its
// attribute "id" (read with GetNotEmptyStringAttr: a missing or empty key
// ends the whole load with XmlError). A simple value sits in the attribute
// "value"; a record writes its own attributes and children into the child.
// A later child with the same "id" replaces an earlier one.

namespace Quenzal::Utils::XmlUtils {

template <class T>
using XmlDict = std::map<std::string, T, std::less<>>;

// Values read as the type of `def`, or `def` when missing or unreadable (a
// text value is taken as it stands, an empty one included).
XmlDict<bool> LoadNodeDict(XmlElement node, std::string_view name, bool def);
XmlDict<std::int32_t> LoadNodeDict(XmlElement node, std::string_view name, std::int32_t def);
XmlDict<std::int64_t> LoadNodeDict(XmlElement node, std::string_view name, std::int64_t def);
XmlDict<std::string> LoadNodeDict(XmlElement node, std::string_view name, const std::string& def);
XmlDict<std::string> LoadNodeDict(XmlElement node, std::string_view name, const char* def);
// Inside the first child `parentName` only; empty without one.
XmlDict<bool> LoadNodeDict(XmlElement node, std::string_view parentName, std::string_view name, bool def);
XmlDict<std::int32_t> LoadNodeDict(XmlElement node, std::string_view parentName, std::string_view name,
                                   std::int32_t def);
XmlDict<std::string> LoadNodeDict(XmlElement node, std::string_view parentName, std::string_view name,
                                  const char* def) = delete;

namespace Detail {
std::string DictKey(XmlElement child);

template <class R>
void LoadDictRecord(R& record, XmlElement child) {
    using Slot = RecordSlot<R>;
    if (Slot::IsNull(record)) throw XmlError("XmlUtils. LoadNodeDict. factory returned no record");
    Slot::Record(record).Load(child);
}
}  // namespace Detail

// Per child `name`: record = factory(key), loaded from the child.
template <class Factory>
    requires std::invocable<Factory&, const std::string&>
auto LoadNodeDict(XmlElement node, std::string_view name, Factory factory) {
    using R = std::invoke_result_t<Factory&, const std::string&>;
    Detail::RequireElement(node, "LoadNodeDict");
    XmlDict<typename Detail::RecordSlot<R>::Stored> dict;
    Detail::ForEachChild(node, name, [&](XmlElement child) {
        std::string key = Detail::DictKey(child);
        R record = factory(key);
        Detail::LoadDictRecord(record, child);
        dict.insert_or_assign(std::move(key), Detail::RecordSlot<R>::Take(std::move(record)));
    });
    return dict;
}

// Inside the first child `parentName` only.
template <class Factory>
    requires std::invocable<Factory&, const std::string&>
auto LoadNodeDict(XmlElement node, std::string_view parentName, std::string_view name, Factory factory) {
    return Detail::InFirstWrapper(node, parentName, "LoadNodeDict",
                                  [&](XmlElement wrapper) { return LoadNodeDict(wrapper, name, factory); });
}

// Inside the first child `parentName`: record = factory(key, index), index
// counting the children `name` from 0.
template <class Factory>
    requires std::invocable<Factory&, const std::string&, int>
auto LoadNodeDict(XmlElement node, std::string_view parentName, std::string_view name, Factory factory) {
    using R = std::invoke_result_t<Factory&, const std::string&, int>;
    Detail::RequireElement(node, "LoadNodeDict");
    XmlDict<typename Detail::RecordSlot<R>::Stored> dict;
    XmlElement wrapper = Detail::FirstChild(node, parentName);
    if (!wrapper) return dict;
    int index = 0;
    Detail::ForEachChild(wrapper, name, [&](XmlElement child) {
        std::string key = Detail::DictKey(child);
        R record = factory(key, index++);
        Detail::LoadDictRecord(record, child);
        dict.insert_or_assign(std::move(key), Detail::RecordSlot<R>::Take(std::move(record)));
    });
    return dict;
}

// Per entry: a new child `name` with "id" = key, then "value" = the written
// value (bool, 32- or 64-bit integer, text) or the record's Save into it.
template <class Map>
void SaveNodeDict(XmlElement elem, std::string_view name, const Map& dict) {
    using V = std::decay_t<typename Map::mapped_type>;
    Detail::RequireElement(elem, "SaveNodeDict");
    const std::string childName(name);
    for (const auto& [key, value] : dict) {
        XmlElement child = elem.append_child(childName.c_str());
        AddAttrValue(child, "id", std::string_view(key));
        if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t> ||
                      std::is_same_v<V, std::string>)
            AddAttrValue(child, "value", value);
        else if constexpr (XmlSaveable<V>)
            value.Save(child);
        else
            value->Save(child);
    }
}

}  // namespace Quenzal::Utils::XmlUtils
