#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/utils/EnumNames.h"
#include "common/BoosterName.h"

namespace Velmoran::State {

#define VELMORAN_BOOSTER_TYPES(X) X(CUSTOM, 0) X(BEFORE_LEVEL, 1) X(IN_LEVEL, 2) X(LOSE_LEVEL, 3)
QUENZAL_NAMED_ENUM(BoosterType, std::int32_t, VELMORAN_BOOSTER_TYPES)

// The first four boosters are used inside a level, the startup ones before
// it; any other value is a programming error (std::invalid_argument).
inline BoosterType GetBoosterType(BoosterName name) {
    const auto value = static_cast<std::int32_t>(name);
    if (value >= 0 && value <= 3) return BoosterType::IN_LEVEL;
    if (value >= 4 && value <= 7) return BoosterType::BEFORE_LEVEL;
    throw std::invalid_argument("BoosterController. GetBoosterType. Booster name (" + std::to_string(value) +
                                ") is incorrect!");
}

}  // namespace Velmoran::State
