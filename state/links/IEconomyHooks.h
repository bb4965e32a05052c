#pragma once
#include "state/common/PriceInfo.h"

namespace Velmoran::State {

// The reward of a won level; the reward controller implements it.
class ILevelRewards {
public:
    virtual ~ILevelRewards() = default;
    // By the level's difficulty, for a first or a repeated win.
    virtual Common::PriceInfo CalcRewardForLevel(bool repeated, int difficulty) const = 0;
};

// The stars chest fed by first wins; the chests controller implements it.
class IStarsChest {
public:
    virtual ~IStarsChest() = default;
    virtual void AddReceivedStars(int value) = 0;
};

// The daily offer, bought once a day; the daily-offer controller implements it.
class IDailyOffer {
public:
    virtual ~IDailyOffer() = default;
    virtual void ResetOfferBoughtState() = 0;
};

}  // namespace Velmoran::State
