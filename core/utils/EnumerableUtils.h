#pragma once
#include <iterator>
#include <type_traits>
#include <unordered_set>

#include "core/utils/EnumContainerFactory.h"
#include "core/utils/ProfilePart.h"

namespace Quenzal::Utils::EnumerableUtils {

// The first element, or the default value when there is none.
template <class Range>
auto FirstOrDef(const Range& items) -> std::decay_t<decltype(*std::begin(items))> {
    if (std::begin(items) == std::end(items)) return {};
    return *std::begin(items);
}

template <class T, class H, class Eq>
T FirstOrDef(const std::unordered_set<T, H, Eq>& set) {
    ProfilePart scope("FirstOrDef.HashSet");
    return set.empty() ? T{} : *set.begin();
}

template <class E>
E FirstOrDef(const EnumHashSet<E>& set) {
    ProfilePart scope("FirstOrDef.HashSet");
    return set.empty() ? E{} : *set.begin();
}

template <class Range, class Action>
    requires std::is_void_v<std::invoke_result_t<Action&, decltype(*std::begin(std::declval<Range&>()))>>
void ForEach(Range&& source, Action action) {
    for (auto&& item : source) action(item);
}

// Stops at the first false and returns false; true when every call returned
// true or there was no element.
template <class Range, class Func>
    requires std::is_same_v<std::invoke_result_t<Func&, decltype(*std::begin(std::declval<Range&>()))>, bool>
bool ForEach(Range&& source, Func func) {
    for (auto&& item : source)
        if (!func(item)) return false;
    return true;
}

}  // namespace Quenzal::Utils::EnumerableUtils
