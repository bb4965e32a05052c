#pragma once
#include <optional>
#include <span>

#include "match/model/ItemHandle.h"
#include "match/pieces/powerups/IPowerupView.h"
#include "match/rules/powerups/PowerupTimings.h"
#include "common/PositionInfo.h"
#include "common/PowerupKind.h"

namespace Velmoran::Game::Match {

// The powerup an item carries, from the moment it is taken off its cell to go
// off. It knows how long its apply animation runs before the impact lands
// (from the timing profile) and where that impact lands; what it looks like
// is the view's.
class PowerupBehaviour {
public:
    using PositionInfo = State::Common::PositionInfo;

    PowerupBehaviour(ItemHandle owner, PowerupKind kind, const PowerupTimings& timings, IPowerupView& view)
        : owner_(owner), kind_(kind), timings_(&timings), view_(&view) {}

    ItemHandle Owner() const { return owner_; }
    PowerupKind Kind() const { return kind_; }
    bool IsActivated() const { return isActivated_; }
    // Where the last apply animation lands: a bomb's or rocket's own cell, a
    // bat's target (its own cell without one); none before any.
    std::optional<PositionInfo> ExplodePos() const { return explodePos_; }
    // The last flight of a bat, seconds.
    float FlyDuration() const { return flyDuration_; }

    // Marks the powerup as going off, once; it never goes off again.
    void PrepareToActivation();
    // Starts the apply animation from the cell at `from` onto `region` and
    // gives the seconds after which its impact lands.
    float PlayApplyAnim(PositionInfo from, std::span<const PositionInfo> region);
    void SetSpritesEnabled(bool enabled) { view_->SetSpritesEnabled(owner_, enabled); }

private:
    ItemHandle owner_;
    PowerupKind kind_;
    const PowerupTimings* timings_;
    IPowerupView* view_;
    bool isActivated_ = false;
    std::optional<PositionInfo> explodePos_;
    float flyDuration_ = 0.0f;
};

}  // namespace Velmoran::Game::Match
