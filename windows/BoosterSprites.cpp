/*
 * Turns a booster into its sprite path: the four start-up boosters have fixed pictures, and the
 * others go by the name that EnumHelpers::ToLower gives them.
 */
#include "windows/BoosterSprites.h"

#include "core/utils/EnumHelpers.h"

namespace Velmoran::Game::UI {

std::string BoosterSprite(State::BoosterName name) {
    switch (name) {
        case State::BoosterName::STARTUP_BOMB: return "boosters/bomb";
        case State::BoosterName::STARTUP_ROCKET: return "boosters/rocket_h";
        case State::BoosterName::STARTUP_SUPER_ROCKET: return "boosters/super_rocket_v";
        case State::BoosterName::STARTUP_LAMP: return "boosters/lamp";
        default: return "boosters/" + Tovask::Helpers::EnumHelpers::ToLower(name);
    }
}

}  // namespace Velmoran::Game::UI
