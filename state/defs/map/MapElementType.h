#pragma once
#include <cstdint>

#include "state/defs/ExactEnumNames.h"

namespace Velmoran::State {

// The map buttons whose visibility a rule may gate; spelled exactly in the
// definitions. There are no values 0 and 2, so 0 matches no button.
#define VELMORAN_MAP_ELEMENT_TYPES(X)                                                                     \
    X(DAILY_REWARD, -1) X(WITCH_CINEMA, 1) X(TOP_PANEL, 3) X(CHESTS, 4) X(DAILY_TASK, 5) X(SALE_BUTTON, 6) \
    X(TASKS_BUTTON, 7) X(PLAY_BUTTON, 8) X(SHOP_BUTTON, 9) X(PIGGY_BANK_BUTTON, 10)                      \
    X(UNLIMITED_LIVES_BUTTON, 11) X(TRIPPLE_OFFER_BUTTON, 12) X(FORTUNE_WHEEL_BUTTON, 13)
QUENZAL_NAMED_ENUM(MapElementType, std::int32_t, VELMORAN_MAP_ELEMENT_TYPES)

}  // namespace Velmoran::State

VELMORAN_EXACT_ENUM_NAMES(Velmoran::State::MapElementType)
