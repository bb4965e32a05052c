#pragma once
#include <cstdint>

#include "core/utils/EnumNames.h"

namespace Tovask::Tools::Ad {

// The placement of a rewarded video. Its name in lower case is the
// placement name the ad service and analytics are given ("add_moves").
#define TOVASK_AD_TYPES(X)                                                                          \
    X(DEFAULT, 0) X(FINISH_LEVEL_X2, 1) X(WITCH_CINEMA, 2) X(ADD_MOVES, 3) X(ADD_LIVE_ON_LEVEL, 4) \
    X(ADD_LIVE_ON_MAP, 5) X(CHEST_X2, 6) X(BAGS_X2, 7) X(DAILY_REWARD_X2, 8)
QUENZAL_NAMED_ENUM(AdType, std::int32_t, TOVASK_AD_TYPES)

}  // namespace Tovask::Tools::Ad
