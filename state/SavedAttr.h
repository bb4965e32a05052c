#pragma once
#include <string>
#include <string_view>

#include "core/logging/Log.h"
#include "core/xml/XmlAttributes.h"

namespace Velmoran::State {

// One attribute of a saved record: its value, or `def` when it is missing.
// A present value that does not read as T is a broken save: it is logged as
// an error under the record's name and `def` stands, so the rest of the
// element still loads.
template <class T>
T ReadSavedAttr(Quenzal::Utils::XmlUtils::XmlElement node, std::string_view name, T def, std::string_view record) {
    namespace XmlUtils = Quenzal::Utils::XmlUtils;
    if (!XmlUtils::HasAttrValue(node, name)) return def;
    T value{};
    if (XmlUtils::TryGetAttrValue(node, name, value)) return value;
    Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::State, "{0}. Load. Broken attribute {1}=\"{2}\"",
                                          record, name, std::string(node.attribute(std::string(name).c_str()).value()));
    return def;
}

}  // namespace Velmoran::State
