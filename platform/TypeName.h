#pragma once
#include <string>
#include <typeinfo>

namespace Engine {

// Short name of a type without namespaces or template arguments' namespaces,
// for example "WindowManager" for Quenzal::Common::UI::WindowManager.
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace Engine
