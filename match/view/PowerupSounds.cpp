/*
 * Maps powerups and their combos to sound events, without state and without playing anything.
 */
#include "match/view/PowerupSounds.h"

namespace Velmoran::Game::Match::PowerupSounds {

using Quenzal::Utils::AudioEvent;

std::optional<AudioEvent> Of(PowerupKind kind) {
    switch (kind) {
        case PowerupKind::BOMB: return AudioEvent::Bomb;
        // Both rocket directions share one sound.
        case PowerupKind::ROCKET_H:
        case PowerupKind::ROCKET_V: return AudioEvent::Rocket;
        // Any other kind gives no value, so the caller has to check before playing.
        default: return std::nullopt;
    }
}

std::vector<AudioEvent> OfCombo(PowerupsComboKind combo) {
    switch (combo) {
        // Two rockets give a single entry, not two, so the sound is not doubled.
        case PowerupsComboKind::ROCKET_ROCKET: return {AudioEvent::Rocket};
        case PowerupsComboKind::BOMB_ROCKET: return {AudioEvent::Bomb, AudioEvent::Rocket};
        case PowerupsComboKind::BOMB_BOMB: return {AudioEvent::Bomb};
        // An empty list means the blast adds no sound.
        default: return {};
    }
}

}  // namespace Velmoran::Game::Match::PowerupSounds
