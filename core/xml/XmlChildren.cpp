/*
 * Finds direct child elements by exact name and raises the shared error for a null element, as the
 * base for the lookup and loading templates.
 */
#include "core/xml/XmlChildren.h"

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlError.h"

namespace Quenzal::Utils::XmlUtils {

void Detail::RequireElement(XmlElement node, std::string_view operation) {
    if (!node) throw XmlError("XmlUtils. " + std::string(operation) + ". element is null");
}

XmlElement Detail::FirstChild(XmlElement parent, std::string_view name) {
    for (XmlElement child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && std::string_view(child.name()) == name) return child;
    return {};
}

XmlElement SelectSingleNode(XmlElement parent, std::string_view name) {
    return parent ? Detail::FirstChild(parent, name) : XmlElement();
}

XmlElement SelectSingleNode(XmlElement parent, std::string_view parentName, std::string_view name) {
    XmlElement wrapper = SelectSingleNode(parent, parentName);
    return wrapper ? Detail::FirstChild(wrapper, name) : XmlElement();
}

Engine::Vec2 CreateVectorFromNode(XmlElement node) {
    // The integer default 0 selects the std::int32_t overload, so x="7" gives 7.0f while a missing
    // x gives 0.0f.
    return {static_cast<float>(GetAttrValue(node, "x", 0)), static_cast<float>(GetAttrValue(node, "y", 0))};
}

}  // namespace Quenzal::Utils::XmlUtils
