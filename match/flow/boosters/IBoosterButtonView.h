#pragma once
#include <optional>

#include "common/BoosterName.h"

namespace Velmoran::Game::Match {

// How one booster button looks, as worked out from the player's stock.
struct BoosterButtonLook {
    bool unlockedPicture = false;
    bool plate = false;                 // the plate behind the number
    bool plus = false;                  // the badge of an empty stock
    std::optional<int> number{};        // the stock, when shown
    bool counter = true;                // the counter group (a tutorial may hide it)
    bool freePlate = false;
    friend bool operator==(const BoosterButtonLook&, const BoosterButtonLook&) = default;
};

// What a booster button shows and opens. Each call starts its effect and returns.
class IBoosterButtonView {
public:
    virtual ~IBoosterButtonView() = default;

    virtual void ShowLook(const BoosterButtonLook& look) = 0;
    // Hidden, the button takes no taps.
    virtual void SetVisible(bool visible) = 0;
    // The pulse with its rings, repeating until stopped; stopping it sets
    // the button back to its size.
    virtual void PlayHintPulse() = 0;
    virtual void StopHintPulse() = 0;
    // The shop window that sells this booster.
    virtual void OpenBuyWindow(State::BoosterName booster) = 0;
    // The floating warning of a booster not opened yet.
    virtual void ShowLockedWarning() = 0;
};

}  // namespace Velmoran::Game::Match
