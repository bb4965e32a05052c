#pragma once
#include <cstdint>

#include "events/Subscription.h"
#include "events/records/BoardEvents.h"
#include "match/model/Board.h"
#include "match/model/ItemHandle.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "presentation/ui/GlintActivator.h"

namespace Velmoran::Game::Match {

// The board's own glint, on a field item's object: the item bobs a little
// towards where it would fall, out and back `_loops` times within
// `_duration`, and ends where it started. An item that cannot fall (held by
// a blocker, or already taken off the board) stays still. A move's start
// puts a bobbing item back in place before the move's items set off.
class RippleGlintActivator final : public Tovask::Helpers::GlintActivator {
public:
    Engine::Ease _ease = Engine::Ease::OutSine;
    float _amplitude = 0.1f;  // world units
    float _duration = 0.5f;   // seconds of the whole bob
    uint8_t _loops = 3;       // out-and-back swings

    // The board that holds the item; it outlives the item's pictures.
    void Configure(const Board& board, ItemHandle owner) {
        board_ = &board;
        owner_ = owner;
    }
    void ShowGlint() override;
    bool IsRippling() const { return ripple_ != nullptr; }

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void OnStartMove(const Tovask::Events::Start_Move&);
    void StopRipple();

    const Board* board_ = nullptr;
    ItemHandle owner_;
    Engine::TweenHandle ripple_;
    Quenzal::Events::Subscription startMove_;
};

}  // namespace Velmoran::Game::Match
