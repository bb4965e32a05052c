/*
 * Ignores what a booster button asks its view to draw or open, for tests that read the button's
 * own state or watch another view.
 */
#pragma once
#include "match/flow/boosters/IBoosterButtonView.h"

namespace FlowTesting {

// A booster button's view that shows nothing.
class SilentButtonView final : public Velmoran::Game::Match::IBoosterButtonView {
public:
    void ShowLook(const Velmoran::Game::Match::BoosterButtonLook&) override {}
    void SetVisible(bool) override {}
    void PlayHintPulse() override {}
    void StopHintPulse() override {}
    void OpenBuyWindow(Velmoran::State::BoosterName) override {}
    void ShowLockedWarning() override {}
};

}  // namespace FlowTesting
