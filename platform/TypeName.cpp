/*
 * Builds readable type names in two steps: Demangle turns the runtime's type name into C++ text,
 * then StripQualifiers removes the scopes from it.
 */
#include "platform/TypeName.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace Engine {

namespace {

// The demangler allocates its result with malloc, hence std::free as the deleter. If demangling
// fails, the mangled name is returned instead.
std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return (status == 0 && text) ? std::string(text.get()) : std::string(mangled);
}

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Drops every "qualifier::" in the text, template arguments included:
// "A::B<C::D, int>" becomes "B<D, int>".
std::string StripQualifiers(const std::string& full) {
    constexpr std::string_view anonymous = "(anonymous namespace)";
    std::string out;
    out.reserve(full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        // Erases the scope name already copied, back to the nearest non-identifier character: at
        // the second "::" of "A::B<C::D, int>" out holds "B<C", and just the C goes.
        if (full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            while (!out.empty() && IsIdentifierChar(out.back())) out.pop_back();
            // This scope ends in ")", which the identifier loop above does not remove, so it is
            // cut off whole.
            if (out.ends_with(anonymous)) out.resize(out.size() - anonymous.size());
            ++i;
            continue;
        }
        out.push_back(full[i]);
    }
    return out;
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    return StripQualifiers(Demangle(type.name()));
}

}  // namespace Engine
