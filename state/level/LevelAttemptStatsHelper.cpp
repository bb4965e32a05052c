/*
 * Answers questions about an attempt's counts, by kind or by a text key. A key is turned into an
 * enum value by name and looked up among boosters, powerups and combinations in that order, then
 * tried as the id of a matched item. The two tables here also serve the way back, from a powerup
 * or combination to its name.
 */
#include "state/level/LevelAttemptStatsHelper.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/utils/EnumNames.h"

namespace Velmoran::State {
namespace {

using PowerupKind = LevelAttemptStats::PowerupKind;
using PowerupsComboKind = LevelAttemptStats::PowerupsComboKind;
using Quenzal::Utils::EnumNamesDetail::EqualNames;

// The size is written out, so a new kind needs a row and a larger number. A size above the number
// of rows would add zeroed pairs with empty names.
constexpr std::array<std::pair<PowerupKind, std::string_view>, 6> kPowerupNames{{
    {PowerupKind::INVALID, "INVALID"},
    {PowerupKind::BOMB, "BOMB"},
    {PowerupKind::ROCKET_H, "ROCKET_H"},
    {PowerupKind::ROCKET_V, "ROCKET_V"},
    {PowerupKind::BAT, "BAT"},
    {PowerupKind::LAMP, "LAMP"},
}};

constexpr std::array<std::pair<PowerupsComboKind, std::string_view>, 11> kComboNames{{
    {PowerupsComboKind::INVALID, "INVALID"},
    {PowerupsComboKind::BAT_BAT, "BAT_BAT"},
    {PowerupsComboKind::ROCKET_BAT, "ROCKET_BAT"},
    {PowerupsComboKind::ROCKET_ROCKET, "ROCKET_ROCKET"},
    {PowerupsComboKind::BOMB_BAT, "BOMB_BAT"},
    {PowerupsComboKind::BOMB_ROCKET, "BOMB_ROCKET"},
    {PowerupsComboKind::BOMB_BOMB, "BOMB_BOMB"},
    {PowerupsComboKind::LAMP_BAT, "LAMP_BAT"},
    {PowerupsComboKind::LAMP_ROCKET, "LAMP_ROCKET"},
    {PowerupsComboKind::LAMP_BOMB, "LAMP_BOMB"},
    {PowerupsComboKind::LAMP_LAMP, "LAMP_LAMP"},
}};

// The value named `key` in any letter case.
template <class E, std::size_t N>
std::optional<E> FromName(const std::array<std::pair<E, std::string_view>, N>& names, const std::string& key) {
    for (const auto& [value, name] : names)
        if (EqualNames(name, key, false)) return value;
    return std::nullopt;
}

// The value's name; empty for a value the table lacks.
template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& names, E value) {
    for (const auto& [named, name] : names)
        if (named == value) return name;
    return {};
}

// The count of `key` when the map holds it.
template <class K>
bool TryGetCount(const std::map<K, int>& counts, const std::optional<K>& key, int& count) {
    // No value means that the key names nothing in this enum. The count is written only on
    // success, so the caller can go on to the next map.
    if (!key) return false;
    const auto found = counts.find(*key);
    if (found == counts.end()) return false;
    count = found->second;
    return true;
}

}  // namespace

// Adds up the counts of all the names that GetBoosterType puts under this type.
int LevelAttemptStatsHelper::GetUsedBoosterCount(const LevelAttemptStats& stats, BoosterType type) {
    return stats.GetUsedBoosterCount([type](BoosterName name) { return GetBoosterType(name) == type; });
}

int LevelAttemptStatsHelper::GetActivatedPowerupsCount(const LevelAttemptStats& stats, PowerupKind kind) {
    return stats.GetActivatedPowerupsCount([kind](PowerupKind counted) { return counted == kind; });
}

bool LevelAttemptStatsHelper::TryGetCountWithKey(const LevelAttemptStats& stats, const std::string& key, int& count) {
    // A name that is known but has no count does not end the search: "BOMB" with no bomb set off
    // goes on to the matched items. There the id must match exactly, letter case included.
    if (TryGetCount(stats.UsedBoosters, Quenzal::Utils::EnumFromName<BoosterName>(key), count)) return true;
    if (TryGetCount(stats.ActivatedPowerups, FromName(kPowerupNames, key), count)) return true;
    if (TryGetCount(stats.ActivatedCombos, FromName(kComboNames, key), count)) return true;
    // Cleared before the last try, so a search that finds nothing gives 0 along with false.
    count = 0;
    return TryGetCount(stats.MatchedItems, std::optional<std::string>(key), count);
}

// The view points into a table that lasts for the whole run, so callers may keep it.
std::string_view LevelAttemptStatsHelper::PowerupName(PowerupKind kind) { return NameOf(kPowerupNames, kind); }

std::string_view LevelAttemptStatsHelper::ComboName(PowerupsComboKind kind) { return NameOf(kComboNames, kind); }

bool LevelAttemptStatsHelper::HasAnyUserActions(const LevelAttemptStats& stats) {
    // One used move or one booster of the IN_LEVEL type is enough. Boosters of other types do not
    // count, nor do matched items or powerups set off.
    return stats.UsedMoves > 0 || GetUsedBoosterCount(stats, BoosterType::IN_LEVEL) > 0;
}

}  // namespace Velmoran::State
