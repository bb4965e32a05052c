#pragma once
#include <span>

#include "core/utils/EnumNames.h"

namespace Velmoran::State {

// Name table traits for enumerations whose names the definitions and saves
// spell exactly: reading them back is case-sensitive.
template <class E>
struct ExactEnumNames {
    static constexpr auto kEntries = QuenzalEnumEntries(E{});
    static constexpr bool CaseSensitive = true;
    static std::span<const Quenzal::Utils::EnumEntry<E>> Entries() { return kEntries; }
};

}  // namespace Velmoran::State

// Use at global scope, after the enumeration's QUENZAL_NAMED_ENUM.
#define VELMORAN_EXACT_ENUM_NAMES(E) \
    template <>                      \
    struct Quenzal::Utils::EnumTraits<E> : Velmoran::State::ExactEnumNames<E> {};
