#pragma once
#include <optional>
#include <string_view>

#include "common/PowerupKind.h"
#include "common/PowerupsComboKind.h"

namespace Velmoran::Game::Match {

// The names the logs and the reward texts use: "BOMB", "ROCKET_H", ...,
// "BAT_BAT", ...; the number for a value without a name.
std::string_view PowerupKindName(PowerupKind kind);
std::string_view ComboKindName(PowerupsComboKind combo);
// The kind a text names, case ignored ("Lamp" is LAMP); none otherwise.
std::optional<PowerupKind> ParsePowerupKind(std::string_view text);

}  // namespace Velmoran::Game::Match
