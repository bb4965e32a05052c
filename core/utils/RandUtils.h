#pragma once
#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>

#include "core/utils/EnumNames.h"

// Random numbers and picks on the running engine's one global generator: every
// draw anywhere changes the sequence that follows.

namespace Quenzal::Utils::RandUtils {

void Init(std::uint32_t seed);
// True when a draw of 0..1 (of 0 and 1) gives 0.
bool GetRandomBool();
// Uniform in [min, max); logs "RandUtils. GetRandom. Wrong diapason!" and
// returns min when the range is empty.
int GetRandomInt(int min, int max);
// Uniform in [min, max) avoiding `exclusions`; when they cover the whole
// range, logs "RandUtils. GetRandom. Wrong exclusions!" and returns a plain draw.
int GetRandomInt(int min, int max, std::span<const int> exclusions);
// Uniform in [min, max], both ends included; min (and the range error) when min > max.
float GetRandomFloat(float min, float max);
// `value` when a draw of [0, 1] is below `sameChance`, else -value.
int GetSameOrNegative(int value, float sameChance);
float GetSameOrNegative(float value, float sameChance);

// The element at GetRandomInt(0, size); T{} for an empty sequence.
template <class T>
T GetRandomItem(std::span<const T> items) {
    if (items.empty()) return T{};
    return items[static_cast<std::size_t>(GetRandomInt(0, static_cast<int>(items.size())))];
}
template <class T>
T GetRandomItem(const std::vector<T>& items) {
    return GetRandomItem(std::span<const T>(items));
}

// For collections without indexing: position GetRandomInt(0, size) of the
// enumeration.
template <class Collection>
    requires(!std::is_convertible_v<const Collection&, std::span<const typename Collection::value_type>>)
typename Collection::value_type GetRandomItem(const Collection& items) {
    using T = typename Collection::value_type;
    if (items.size() == 0) return T{};
    auto it = std::begin(items);
    for (int i = GetRandomInt(0, static_cast<int>(items.size())); i > 0 && it != std::end(items); --i) ++it;
    return it != std::end(items) ? *it : T{};
}

// Weighted pick: r = GetRandomFloat(0, total); the first item whose running
// weight sum is above r. T{} when the sizes differ, there is no item, or r
// reaches the total (so an item of weight 0 is never picked).
template <class T>
T GetRandomItem(std::span<const T> items, std::span<const float> weights) {
    if (items.empty() || items.size() != weights.size()) return T{};
    float total = 0;
    for (float w : weights) total += w;
    const float r = GetRandomFloat(0, total);
    float sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (r < sum) return items[i];
    }
    return T{};
}
template <class T>
T GetRandomItem(const std::vector<T>& items, const std::vector<float>& weights) {
    return GetRandomItem(std::span<const T>(items), std::span<const float>(weights));
}

// The element at GetRandomInt(0, size); the value 0 for an empty sequence.
template <class E>
E GetRandomEnum(std::span<const E> values) {
    return GetRandomItem(values);
}

// A pick among every named value of the enumeration, in value order.
template <NamedEnum E>
E GetRandomEnum() {
    std::vector<E> values;
    for (const auto& entry : EnumEntries<E>()) values.push_back(entry.value);
    return GetRandomEnum(std::span<const E>(values));
}

// A pick among the distinct values not in `exclusions`, in the order of their
// first occurrence.
template <class E>
E GetRandomEnum(std::span<const E> values, std::span<const E> exclusions) {
    std::vector<E> allowed;
    for (E v : values) {
        bool skip = false;
        for (E x : exclusions) skip = skip || x == v;
        for (E a : allowed) skip = skip || a == v;
        if (!skip) allowed.push_back(v);
    }
    return GetRandomEnum(std::span<const E>(allowed));
}

// For each position from the first, swaps it with a draw over the whole list
// (one draw per position). Not every order is equally likely; the sequence of
// draws is what other parts replay.
template <class T>
void ShuffleList(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int j = GetRandomInt(0, count);
        using std::swap;
        if (j != i) swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

}  // namespace Quenzal::Utils::RandUtils
