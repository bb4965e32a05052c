/*
 * Loads dictionaries of simple values, with each public overload passing its default to one of two
 * local templates, whose type parameter follows from that default.
 */
#include "core/xml/XmlDicts.h"

namespace Quenzal::Utils::XmlUtils {

std::string Detail::DictKey(XmlElement child) { return GetNotEmptyStringAttr(child, "id"); }

namespace {
// The type of `def` also picks the GetAttrValue overload, so a child without a readable "value"
// still gets an entry, holding `def`.
template <class T>
XmlDict<T> LoadValues(XmlElement node, std::string_view name, const T& def) {
    Detail::RequireElement(node, "LoadNodeDict");
    XmlDict<T> dict;
    Detail::ForEachChild(node, name, [&](XmlElement child) {
        // Throws on a missing or empty "id", which discards the entries gathered so far.
        std::string key = Detail::DictKey(child);
        // Overwrites on a repeated key: id "a" with 1, then id "a" with 2, leaves a single entry
        // of 2.
        dict.insert_or_assign(std::move(key), GetAttrValue(child, "value", def));
    });
    return dict;
}

template <class T>
XmlDict<T> LoadWrappedValues(XmlElement node, std::string_view parentName, std::string_view name, const T& def) {
    // A null node raises XmlError, but a missing wrapper gives an empty dictionary.
    return Detail::InFirstWrapper(node, parentName, "LoadNodeDict",
                                  [&](XmlElement wrapper) { return LoadValues(wrapper, name, def); });
}
}  // namespace

XmlDict<bool> LoadNodeDict(XmlElement node, std::string_view name, bool def) { return LoadValues(node, name, def); }
XmlDict<std::int32_t> LoadNodeDict(XmlElement node, std::string_view name, std::int32_t def) {
    return LoadValues(node, name, def);
}
XmlDict<std::int64_t> LoadNodeDict(XmlElement node, std::string_view name, std::int64_t def) {
    return LoadValues(node, name, def);
}
XmlDict<std::string> LoadNodeDict(XmlElement node, std::string_view name, const std::string& def) {
    return LoadValues(node, name, def);
}
XmlDict<std::string> LoadNodeDict(XmlElement node, std::string_view name, const char* def) {
    // Building a std::string from a null pointer is undefined, so a null default becomes empty
    // text.
    return LoadValues(node, name, std::string(def ? def : ""));
}
XmlDict<bool> LoadNodeDict(XmlElement node, std::string_view parentName, std::string_view name, bool def) {
    return LoadWrappedValues(node, parentName, name, def);
}
XmlDict<std::int32_t> LoadNodeDict(XmlElement node, std::string_view parentName, std::string_view name,
                                   std::int32_t def) {
    return LoadWrappedValues(node, parentName, name, def);
}

}  // namespace Quenzal::Utils::XmlUtils
