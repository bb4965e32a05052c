#pragma once
#include <optional>
#include <vector>

#include "common/AudioEvent.h"
#include "common/PowerupKind.h"
#include "common/PowerupsComboKind.h"

namespace Velmoran::Game::Match::PowerupSounds {

// The sound of a powerup going off: bombs and rockets bang, bats and lamps
// make no sound of their own.
std::optional<Quenzal::Utils::AudioEvent> Of(PowerupKind kind);
// A rocket or bomb combo's blast sounds as the powerups it joins, each once;
// the other combos sound as the powerups they set off.
std::vector<Quenzal::Utils::AudioEvent> OfCombo(PowerupsComboKind combo);

}  // namespace Velmoran::Game::Match::PowerupSounds
