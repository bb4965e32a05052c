/*
 * Loads and saves integer and string lists as repeated child elements. The one-level loads check
 * the node, then append one value per matching child; the two-level ones find the wrapper and hand
 * it to the one-level form, so both read entries alike. Both saves share one template.
 */
#include "core/xml/XmlLists.h"

namespace Quenzal::Utils::XmlUtils {

std::vector<std::int32_t> LoadNodeList(XmlElement node, std::string_view name, std::string_view attrName,
                                       std::int32_t attrDef) {
    Detail::RequireElement(node, "LoadNodeList");
    std::vector<std::int32_t> list;
    // A child without the attribute still takes a place in the list: values 4, missing, 7 with
    // attrDef -1 give {4, -1, 7}.
    Detail::ForEachChild(node, name, [&](XmlElement child) { list.push_back(GetAttrValue(child, attrName, attrDef)); });
    return list;
}

std::vector<std::int32_t> LoadNodeList(XmlElement node, std::string_view parentName, std::string_view name,
                                       std::string_view attrName, std::int32_t attrDef) {
    return Detail::InFirstWrapper(node, parentName, "LoadNodeList",
                                  [&](XmlElement wrapper) { return LoadNodeList(wrapper, name, attrName, attrDef); });
}

std::vector<std::string> LoadNodeList(XmlElement node, std::string_view name, std::string_view attrName) {
    Detail::RequireElement(node, "LoadNodeList");
    std::vector<std::string> list;
    // There is no default here: an XmlError leaves through the walk, and the strings read so far
    // go with the local list.
    Detail::ForEachChild(node, name, [&](XmlElement child) { list.push_back(GetNotEmptyStringAttr(child, attrName)); });
    return list;
}

std::vector<std::string> LoadNodeList(XmlElement node, std::string_view parentName, std::string_view name,
                                      std::string_view attrName) {
    return Detail::InFirstWrapper(node, parentName, "LoadNodeList",
                                  [&](XmlElement wrapper) { return LoadNodeList(wrapper, name, attrName); });
}

namespace {
template <class T>
void SaveValues(XmlElement elem, std::string_view name, std::string_view attrName, const std::vector<T>& list) {
    Detail::RequireElement(elem, "SaveNodeList");
    // pugixml needs a null-terminated name, which a string_view does not promise.
    const std::string childName(name);
    // Children are appended after existing ones, so saving twice into one element leaves both
    // lists there.
    for (const T& item : list) AddAttrValue(elem.append_child(childName.c_str()), attrName, item);
}
}  // namespace

void SaveNodeList(XmlElement elem, std::string_view name, std::string_view attrName,
                  const std::vector<std::int32_t>& list) {
    SaveValues(elem, name, attrName, list);
}

void SaveNodeList(XmlElement elem, std::string_view name, std::string_view attrName,
                  const std::vector<std::string>& list) {
    SaveValues(elem, name, attrName, list);
}

}  // namespace Quenzal::Utils::XmlUtils
