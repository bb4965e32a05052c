#pragma once
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlChildren.h"
#include "core/xml/XmlRecords.h"

// Lists as repeated direct children of one name, in list order. The two-level
// forms read the children of the first wrapper child `parentName` only (an
// empty list without one).

namespace Quenzal::Utils::XmlUtils {

namespace Detail {
// Calls visit(child) for every direct child element named `name`.
template <class Visit>
void ForEachChild(XmlElement node, std::string_view name, Visit visit) {
    for (XmlElement child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && std::string_view(child.name()) == name) visit(child);
}

// What a record factory returns: a record by value, std::optional of one
// (nullopt skips), or a raw or smart pointer (null skips).
template <class R>
struct RecordSlot {
    using Stored = R;
    static bool IsNull(const R&) { return false; }
    static R& Record(R& r) { return r; }
    static Stored Take(R&& r) { return std::move(r); }
};
template <class T>
struct RecordSlot<std::optional<T>> {
    using Stored = T;
    static bool IsNull(const std::optional<T>& r) { return !r; }
    static T& Record(std::optional<T>& r) { return *r; }
    static Stored Take(std::optional<T>&& r) { return std::move(*r); }
};
template <class T>
struct RecordSlot<T*> {
    using Stored = T*;
    static bool IsNull(T* r) { return r == nullptr; }
    static T& Record(T* r) { return *r; }
    static Stored Take(T*&& r) { return r; }
};
template <class T>
struct RecordSlot<std::shared_ptr<T>> {
    using Stored = std::shared_ptr<T>;
    static bool IsNull(const Stored& r) { return !r; }
    static T& Record(Stored& r) { return *r; }
    static Stored Take(Stored&& r) { return std::move(r); }
};
template <class T, class D>
struct RecordSlot<std::unique_ptr<T, D>> {
    using Stored = std::unique_ptr<T, D>;
    static bool IsNull(const Stored& r) { return !r; }
    static T& Record(Stored& r) { return *r; }
    static Stored Take(Stored&& r) { return std::move(r); }
};

template <class R>
concept RecordLike = requires(R& r) { RecordSlot<R>::Record(r); };
}  // namespace Detail

// Per child `name`: its int attribute `attrName`, or `attrDef`.
std::vector<std::int32_t> LoadNodeList(XmlElement node, std::string_view name, std::string_view attrName,
                                       std::int32_t attrDef);
std::vector<std::int32_t> LoadNodeList(XmlElement node, std::string_view parentName, std::string_view name,
                                       std::string_view attrName, std::int32_t attrDef);
// Per child `name`: GetNotEmptyStringAttr(child, attrName) (XmlError ends the load).
std::vector<std::string> LoadNodeList(XmlElement node, std::string_view name, std::string_view attrName);
std::vector<std::string> LoadNodeList(XmlElement node, std::string_view parentName, std::string_view name,
                                      std::string_view attrName);

// Per child `name`: factory(records so far); a null result skips the child,
// else the record loads from it and is appended.
template <class Factory>
    requires std::invocable<Factory&, int>
auto LoadNodeList(XmlElement node, std::string_view name, Factory factory) {
    using R = std::invoke_result_t<Factory&, int>;
    using Slot = Detail::RecordSlot<R>;
    Detail::RequireElement(node, "LoadNodeList");
    std::vector<typename Slot::Stored> list;
    Detail::ForEachChild(node, name, [&](XmlElement child) {
        R record = factory(static_cast<int>(list.size()));
        if (Slot::IsNull(record)) return;
        Slot::Record(record).Load(child);
        list.push_back(Slot::Take(std::move(record)));
    });
    return list;
}

template <class Factory>
    requires std::invocable<Factory&, int>
auto LoadNodeList(XmlElement node, std::string_view parentName, std::string_view name, Factory factory) {
    return Detail::InFirstWrapper(node, parentName, "LoadNodeList",
                                  [&](XmlElement wrapper) { return LoadNodeList(wrapper, name, factory); });
}

// Per child `name`: factory(child), which builds the record itself; a null
// result is skipped.
template <class Factory>
    requires std::invocable<Factory&, XmlElement>
auto LoadNodeRawList(XmlElement node, std::string_view name, Factory factory) {
    using R = std::invoke_result_t<Factory&, XmlElement>;
    using Slot = Detail::RecordSlot<R>;
    Detail::RequireElement(node, "LoadNodeRawList");
    std::vector<typename Slot::Stored> list;
    Detail::ForEachChild(node, name, [&](XmlElement child) {
        R record = factory(child);
        if (!Slot::IsNull(record)) list.push_back(Slot::Take(std::move(record)));
    });
    return list;
}

template <class Factory>
    requires std::invocable<Factory&, XmlElement>
auto LoadNodeRawList(XmlElement node, std::string_view parentName, std::string_view name, Factory factory) {
    return Detail::InFirstWrapper(node, parentName, "LoadNodeRawList",
                                  [&](XmlElement wrapper) { return LoadNodeRawList(wrapper, name, factory); });
}

// Per item: a new child `name` with the attribute `attrName` holding it.
void SaveNodeList(XmlElement elem, std::string_view name, std::string_view attrName,
                  const std::vector<std::int32_t>& list);
void SaveNodeList(XmlElement elem, std::string_view name, std::string_view attrName,
                  const std::vector<std::string>& list);

// Per record (or pointer to one): a new child `name` it saves into.
template <class Range>
void SaveNodeList(XmlElement elem, std::string_view name, const Range& list) {
    Detail::RequireElement(elem, "SaveNodeList");
    const std::string childName(name);
    for (const auto& item : list) {
        XmlElement child = elem.append_child(childName.c_str());
        if constexpr (XmlSaveable<std::decay_t<decltype(item)>>)
            item.Save(child);
        else
            item->Save(child);
    }
}

}  // namespace Quenzal::Utils::XmlUtils
