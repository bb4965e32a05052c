#pragma once
#include <cstdint>
#include <string>

#include "common/BoosterName.h"
#include "common/PriceInfo.h"

// Currencies, stars and boosters, the steps of an in-app purchase, and the
// timed features. Every publisher has changed its state before it fires, so
// the signals without fields send listeners to the publishing controller.
namespace Tovask::Events {

// The balance after a change: a copy, which no later change alters.
struct Balance_Change {
    const Velmoran::State::Common::PriceInfo Balance;
};

struct Booster_CountChange {
    const Velmoran::State::BoosterName BoosterName;
    // The stored count, never below 0 (not the figure reported for an
    // unlimited booster).
    const int32_t Count;
    const bool IsUnlimited;  // an unlimited period runs
};

// The current map's stars after a change.
struct StarsChanged {
    const int32_t StarsCount;
};

// The balance did not cover a price.
struct NotEnoughBalance {};

struct DailyRewardCompleted {};
struct DailyTaskFinished {};
struct FortuneWheelChange {};
struct OfferChange {};
struct PiggyBankChange {};
struct StarsChest_CountChange {};
// Rewards paid earlier are shown now: their flying icons have landed.
struct HeldRewards_Release {};

struct Purchase_IAPInitialized {};

// The store's reasons pass through as it reported them; nothing reads them.
struct Purchase_IAPInitializeFailed {
    const std::string Reason;
};

struct Purchase_Start {
    const std::string ProductId;
};

struct Purchase_Success {
    const std::string ProductId;
};

struct Purchase_Fail {
    const std::string ProductId;
    const std::string Reason;
};

struct Purchase_RestoreSuccess {};
struct Purchase_RestoreFail {};

// The player confirmed the rate-us prompt.
struct RateUs_GoToMarket {};

struct RateUs_ShowPopup {
    const std::string PlacementId;
};

// Shares of the triple offer's elements bought, from 0.0 (none) to 1.0 (all).
struct TrippleOfferIsBought {
    const float OldProgressValue;
    const float NewProgressValue;
};

// Videos watched in the current chain, the one just watched included: 1 to 5.
struct WitchCinemaViewsChange {
    const int32_t ViewsCount;
};

}  // namespace Tovask::Events
