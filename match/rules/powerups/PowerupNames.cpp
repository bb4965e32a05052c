/*
 * Translates powerup kinds and combos to text and kinds back from text, by linear search through
 * two constant tables. A new enum value needs a row here, or it prints as "?" and cannot be
 * parsed. The names are views of string literals, so they stay valid for the whole run.
 */
#include "match/rules/powerups/PowerupNames.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Velmoran::Game::Match {
namespace {

constexpr std::pair<PowerupKind, std::string_view> KindNames[] = {
    {PowerupKind::INVALID, "INVALID"}, {PowerupKind::BOMB, "BOMB"}, {PowerupKind::ROCKET_H, "ROCKET_H"},
    {PowerupKind::ROCKET_V, "ROCKET_V"}, {PowerupKind::BAT, "BAT"},  {PowerupKind::LAMP, "LAMP"}};

constexpr std::pair<PowerupsComboKind, std::string_view> ComboNames[] = {
    {PowerupsComboKind::INVALID, "INVALID"},         {PowerupsComboKind::BAT_BAT, "BAT_BAT"},
    {PowerupsComboKind::ROCKET_BAT, "ROCKET_BAT"},   {PowerupsComboKind::ROCKET_ROCKET, "ROCKET_ROCKET"},
    {PowerupsComboKind::BOMB_BAT, "BOMB_BAT"},       {PowerupsComboKind::BOMB_ROCKET, "BOMB_ROCKET"},
    {PowerupsComboKind::BOMB_BOMB, "BOMB_BOMB"},     {PowerupsComboKind::LAMP_BAT, "LAMP_BAT"},
    {PowerupsComboKind::LAMP_ROCKET, "LAMP_ROCKET"}, {PowerupsComboKind::LAMP_BOMB, "LAMP_BOMB"},
    {PowerupsComboKind::LAMP_LAMP, "LAMP_LAMP"}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The cast is needed because toupper is undefined for negative char values other than EOF.
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string_view PowerupKindName(PowerupKind kind) {
    for (const auto& [k, name] : KindNames)
        if (k == kind) return name;
    return "?";
}

std::string_view ComboKindName(PowerupsComboKind combo) {
    for (const auto& [c, name] : ComboNames)
        if (c == combo) return name;
    return "?";
}

// The whole text must match, so "BOMB " with a trailing space gives nullopt. The text "invalid"
// does match and gives PowerupKind::INVALID, which differs from no result.
std::optional<PowerupKind> ParsePowerupKind(std::string_view text) {
    for (const auto& [k, name] : KindNames)
        if (EqualsIgnoreCase(text, name)) return k;
    return std::nullopt;
}

}  // namespace Velmoran::Game::Match
