/*
 * Holds the non-template helpers for reading definitions: lists of ids and positions in document
 * order, and the error text for a bad attribute, which quotes the whole element so that it can be
 * found in the document.
 */
#include "state/defs/DefsXml.h"

namespace Velmoran::State::DefsXml {

// Repeated ids are all kept, unlike in a dictionary.
std::vector<std::string> LoadIds(pugi::xml_node node, std::string_view name) {
    std::vector<std::string> ids;
    ForEachChild(node, name, [&](pugi::xml_node child) { ids.push_back(XmlUtils::GetNotEmptyStringAttr(child, "id")); });
    return ids;
}

std::vector<std::string> LoadIds(pugi::xml_node node, std::string_view parentName, std::string_view name) {
    // A missing parent gives a null node, which the child loop skips, so the list is empty.
    return LoadIds(XmlUtils::SelectSingleNode(node, parentName), name);
}

std::vector<Common::PositionInfo> LoadPositions(pugi::xml_node node, std::string_view name) {
    std::vector<Common::PositionInfo> positions;
    ForEachChild(node, name, [&](pugi::xml_node child) { positions.emplace_back(child); });
    return positions;
}

std::string Describe(pugi::xml_node element) {
    std::string text = "<";
    text.append(element.name());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        text.append(" ").append(attribute.name()).append("=\"").append(attribute.value()).append("\"");
    }
    text.append(">");
    return text;
}

void ThrowBadValue(pugi::xml_node element, std::string_view attribute, std::string_view expected) {
    // A string_view need not end in a null character, so it is copied for pugixml's C string
    // parameter.
    const pugi::xml_attribute value = element.attribute(std::string(attribute).c_str());
    // An empty attribute shows as '' and an absent one as missing, so the message tells the two
    // apart.
    const std::string found = value ? "'" + std::string(value.value()) + "'" : "missing";
    throw XmlError("Defs. Attribute '" + std::string(attribute) + "' is " + found + ", expected a " +
                   std::string(expected) + " name, in " + Describe(element));
}

}  // namespace Velmoran::State::DefsXml
