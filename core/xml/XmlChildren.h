#pragma once
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/xml/XmlRecords.h"
#include "platform/Vector.h"

// Direct child elements and nested records. Every lookup here compares the
// names of direct children exactly (letter case included) in document order;
// nothing deeper is searched, except by LoadFromXPathStrict.

namespace Quenzal::Utils::XmlUtils {

namespace Detail {
// Raises XmlError naming `operation` when `node` is the null element.
void RequireElement(XmlElement node, std::string_view operation);
// The first direct child element named `name`, or the null element.
XmlElement FirstChild(XmlElement parent, std::string_view name);

// load(wrapper) for the first child `parentName` only, or an empty result
// when there is none.
template <class Load>
auto InFirstWrapper(XmlElement node, std::string_view parentName, std::string_view operation, Load load) {
    RequireElement(node, operation);
    const XmlElement wrapper = FirstChild(node, parentName);
    return wrapper ? load(wrapper) : decltype(load(wrapper)){};
}

// A raw or smart pointer to a record.
template <class P>
concept LoadablePointer = (std::is_pointer_v<P> || requires { typename P::element_type; }) &&
                          requires(P pointer, XmlElement node) {
    pointer->Load(node);
    static_cast<bool>(pointer);
};
}  // namespace Detail

// The first direct child named `name`; the null element when there is none or
// `parent` is null.
XmlElement SelectSingleNode(XmlElement parent, std::string_view name);
// Within the first child `parentName` only, its first child `name`.
XmlElement SelectSingleNode(XmlElement parent, std::string_view parentName, std::string_view name);

// Loads `init` from the first child `name` when there is one; returns `init`.
template <XmlLoadable T>
T& LoadFromXPath(XmlElement parent, std::string_view name, T& init) {
    Detail::RequireElement(parent, "LoadFromXPath");
    if (XmlElement child = Detail::FirstChild(parent, name)) init.Load(child);
    return init;
}

// The same for a record behind a pointer; a null pointer is returned unchanged.
template <Detail::LoadablePointer P>
P LoadFromXPath(XmlElement parent, std::string_view name, P init) {
    Detail::RequireElement(parent, "LoadFromXPath");
    if (XmlElement child = Detail::FirstChild(parent, name); child && init) init->Load(child);
    return init;
}

// Searches every child `parentName` for its first child `name`; the match in
// the last such wrapper is loaded.
template <XmlLoadable T>
T& LoadFromXPath(XmlElement parent, std::string_view parentName, std::string_view name, T& init) {
    Detail::RequireElement(parent, "LoadFromXPath");
    XmlElement found;
    for (XmlElement wrapper = Detail::FirstChild(parent, parentName); wrapper;
         wrapper = wrapper.next_sibling()) {
        if (wrapper.type() != pugi::node_element || std::string_view(wrapper.name()) != parentName) continue;
        if (XmlElement child = Detail::FirstChild(wrapper, name)) found = child;
    }
    if (found) init.Load(found);
    return init;
}

// factory(child or the null element); a null parent counts as a missing child.
template <class Factory>
    requires std::invocable<Factory&, XmlElement>
auto LoadFromXPath(XmlElement parent, std::string_view name, Factory factory) {
    return factory(SelectSingleNode(parent, name));
}

// With a child: a value record loaded from it (starting from `def`, or from
// T{} when `def` is empty); without: `def`. A null parent counts as missing.
template <XmlLoadable T>
std::optional<T> LoadFromXPath(XmlElement parent, std::string_view name, std::optional<T> def) {
    XmlElement child = SelectSingleNode(parent, name);
    if (!child) return def;
    T value = def.value_or(T{});
    value.Load(child);
    return value;
}

// The XPath expression's first match relative to `parent`, then as
// LoadFromXPath. An invalid expression raises pugi::xpath_exception.
template <XmlLoadable T>
T& LoadFromXPathStrict(XmlElement parent, const std::string& xpath, T& init) {
    Detail::RequireElement(parent, "LoadFromXPathStrict");
    if (XmlElement child = parent.select_node(xpath.c_str()).node()) init.Load(child);
    return init;
}

// A new child `name` of `parent` that the record saves into.
template <XmlSaveable T>
XmlElement SaveToNewChild(XmlElement parent, std::string_view name, const T& node) {
    Detail::RequireElement(parent, "SaveToNewChild");
    XmlElement child = parent.append_child(std::string(name).c_str());
    node.Save(child);
    return child;
}

// The integer attributes "x" and "y" (0 when missing or not whole numbers).
Engine::Vec2 CreateVectorFromNode(XmlElement node);

}  // namespace Quenzal::Utils::XmlUtils
