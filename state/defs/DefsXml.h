#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "core/utils/EnumNames.h"
#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlChildren.h"
#include "core/xml/XmlError.h"
#include "common/PositionInfo.h"
#include "state/defs/DefsDict.h"

// How the definitions document is read, beyond the plain attribute readers:
// dictionaries in document order, lists of records and of ids, and the
// required enumeration attributes whose bad values stop the whole load.

namespace Velmoran::State::DefsXml {

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using XmlError = XmlUtils::XmlError;

// Calls visit(child) for every direct child element named `name`.
template <class Visit>
void ForEachChild(pugi::xml_node node, std::string_view name, Visit visit) {
    if (!node) return;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && std::string_view(child.name()) == name) visit(child);
}

// Every child `name` must carry a non-empty "id" (XmlError otherwise);
// record = make(id, index among those children), then loaded from the child.
// A later id replaces the earlier record in its first position.
template <class T, class Make>
DefsDict<T> LoadDict(pugi::xml_node node, std::string_view name, Make make) {
    DefsDict<T> dict;
    int index = 0;
    ForEachChild(node, name, [&](pugi::xml_node child) {
        const std::string id = XmlUtils::GetNotEmptyStringAttr(child, "id");
        T record = make(id, index++);
        record.Load(child);
        dict.Set(id, std::move(record));
    });
    return dict;
}

// The same inside the first child `parentName` only (empty without one).
template <class T, class Make>
DefsDict<T> LoadDict(pugi::xml_node node, std::string_view parentName, std::string_view name, Make make) {
    return LoadDict<T>(XmlUtils::SelectSingleNode(node, parentName), name, make);
}

// Records made by T{} and loaded from every child `name`, in document order.
template <class T>
std::vector<T> LoadList(pugi::xml_node node, std::string_view name) {
    std::vector<T> list;
    ForEachChild(node, name, [&](pugi::xml_node child) { list.push_back(std::move(T{}.Load(child))); });
    return list;
}

template <class T>
std::vector<T> LoadList(pugi::xml_node node, std::string_view parentName, std::string_view name) {
    return LoadList<T>(XmlUtils::SelectSingleNode(node, parentName), name);
}

// The required non-empty "id" of every child `name` (XmlError otherwise).
std::vector<std::string> LoadIds(pugi::xml_node node, std::string_view name);
std::vector<std::string> LoadIds(pugi::xml_node node, std::string_view parentName, std::string_view name);

// The "col"/"row" position of every child `name`.
std::vector<Common::PositionInfo> LoadPositions(pugi::xml_node node, std::string_view name);

// The record loaded from the first child `name`, else `record` as it is.
template <class T>
T LoadChild(pugi::xml_node node, std::string_view name, T record = T{}) {
    if (pugi::xml_node child = XmlUtils::SelectSingleNode(node, name)) record.Load(child);
    return record;
}

// "<name attr="value" ...>" of an element, for error messages.
std::string Describe(pugi::xml_node element);

[[noreturn]] void ThrowBadValue(pugi::xml_node element, std::string_view attribute, std::string_view expected);

// An enumeration attribute whose missing, empty or unknown value stops the load.
template <Quenzal::Utils::NamedEnum E>
E GetRequiredEnum(pugi::xml_node element, std::string_view attribute, std::string_view typeName) {
    E value{};
    if (!XmlUtils::TryGetAttrValue(element, attribute, value)) ThrowBadValue(element, attribute, typeName);
    return value;
}

// The same, but a missing attribute gives `def`.
template <Quenzal::Utils::NamedEnum E>
E GetOptionalEnum(pugi::xml_node element, std::string_view attribute, E def, std::string_view typeName) {
    if (!XmlUtils::HasAttrValue(element, attribute)) return def;
    return GetRequiredEnum<E>(element, attribute, typeName);
}

}  // namespace Velmoran::State::DefsXml
