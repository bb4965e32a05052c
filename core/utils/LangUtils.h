#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Quenzal::Utils::LangUtils {

// The value stored under `key`, else `def`.
template <class Map, class Key>
typename Map::mapped_type GetFromDict(const Map& dict, const Key& key, const typename Map::mapped_type& def) {
    auto it = dict.find(key);
    return it != dict.end() ? it->second : def;
}

// The value under `key`; when absent, `factory()` is called once and its
// result stored under the key. An empty factory raises std::invalid_argument.
template <class Map, class Key>
typename Map::mapped_type& GetOrCreateFromDict(Map& dict, const Key& key,
                                               const std::function<typename Map::mapped_type()>& factory) {
    if (!factory) throw std::invalid_argument("factory");
    auto it = dict.find(key);
    if (it == dict.end()) it = dict.emplace(key, factory()).first;
    return it->second;
}

// Adds `count` to the value under `key`; an absent key is added with `count`.
template <class Map, class Key>
void IncDictValue(Map& dict, const Key& key, int count) {
    dict[key] += count;
}

// The same for text keys: a present value is increased, not replaced.
template <class Map>
void UpdateOrAdd(Map& dict, const std::string& key, int value) {
    dict[key] += value;
}

std::vector<std::uint8_t> StringToBytes(std::string_view text);
// Invalid UTF-8 sequences become U+FFFD.
std::string StringFromBytes(std::span<const std::uint8_t> bytes);

std::string StringToBase64(std::string_view text);
// Raises FormatError (core/utils/CompositeFormat.h) for a text that is not Base64.
std::string StringFromBase64(std::string_view base64);

// Lenient invariant reading (see InvariantNumber); false and 0 on failure.
bool SafeParseInt(std::string_view str, std::int32_t& result);
bool SafeParseFloat(std::string_view str, float& result);

// True as soon as an element equals one met before.
template <class Range>
bool HasDuplicates(const Range& collection) {
    std::unordered_set<std::decay_t<decltype(*std::begin(collection))>> seen;
    for (const auto& item : collection)
        if (!seen.insert(item).second) return true;
    return false;
}

// CRC-32 (polynomial 0xEDB88320) over the UTF-16 code units of the text,
// last unit first, each fed high byte then low byte. "abc" gives 0x1EB6E2BE.
std::uint32_t CRC32String(std::string_view text);

}  // namespace Quenzal::Utils::LangUtils
