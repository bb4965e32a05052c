#pragma once
#include "state/common/PriceInfo.h"

namespace Velmoran::State {

// The summary of one save that the save-conflict window shows: the level
// reached, the balance (its hard currency is the gold) and the stars of the
// current map.
struct StateMainValues {
    int LevelIndex = 0;
    Velmoran::State::Common::PriceInfo Balance;
    int Stars = 0;
};

}  // namespace Velmoran::State
