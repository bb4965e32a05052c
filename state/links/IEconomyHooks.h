#pragma once
#include <vector>

#include "common/BoosterName.h"
#include "common/PriceInfo.h"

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

class LevelAttemptStats;
struct LevelResultInfo;

// The booster inventory a level start takes its startup boosters from; the
// boosters controller implements it.
class IBoosterInventory {
public:
    virtual ~IBoosterInventory() = default;
    // One of each listed booster, unless that booster is unlimited.
    virtual void SubBoosters(const std::vector<BoosterName>& names) = 0;
};

// The end of a counted level attempt as the economy's features book it. Each
// controller implements its own interface; the level controller tells them in
// a fixed order.
class IDailyTasksProgress {
public:
    virtual ~IDailyTasksProgress() = default;
    // A won attempt's powerups, combinations and matched items.
    virtual void SetLevelProgress(const LevelAttemptStats& stats) = 0;
};

class ILostLevels {
public:
    virtual ~ILostLevels() = default;
    // A counted attempt was lost or left.
    virtual void RegisterLoseOnLevel() = 0;
};

class IWinStreak {
public:
    virtual ~IWinStreak() = default;
    virtual void OnLevelEnded(bool won) = 0;
};

class IPiggyBank {
public:
    virtual ~IPiggyBank() = default;
    virtual void OnLevelEnded(const LevelResultInfo& result) = 0;
};

class IFortuneWheel {
public:
    virtual ~IFortuneWheel() = default;
    virtual void OnLevelEnded(const LevelResultInfo& result) = 0;
};

}  // namespace Velmoran::State
