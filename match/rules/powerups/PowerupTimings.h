#pragma once
#include <algorithm>
#include <span>

#include "match/model/Timings.h"
#include "common/PositionInfo.h"
#include "common/PowerupKind.h"

namespace Velmoran::Game::Match {

// When the effects of powerups land, from the timing profile, so that chains
// run the same headless and in the window.
class PowerupTimings {
public:
    using PositionInfo = State::Common::PositionInfo;

    explicit PowerupTimings(const Timings& timings) : timings_(&timings) {}

    // Seconds from a powerup's activation at `from` until its impact on
    // `region` lands: a bomb's or rocket's apply delay, a bat's flight to the
    // region's first position (its own cell when the region is empty), the
    // lamp's rays.
    float ApplyDuration(PowerupKind kind, PositionInfo from, std::span<const PositionInfo> region) const;
    // A bat's flight between two cells.
    float BatFlight(PositionInfo from, PositionInfo to) const;
    // Seconds after which a powerup the impact reaches at offset (dCol, dRow)
    // goes off: by distance for bombs and rockets, with the impact otherwise.
    static float ChainDelay(PowerupKind kind, float applyDuration, int dCol, int dRow);
    // The delay an activation reports with its event.
    static float EventDelay(float applyDuration) { return applyDuration * 0.5f; }

    // Combos.
    float Glide() const { return timings_->ComboGlide; }
    float Combining() const { return timings_->ComboCombining; }
    float Explode() const { return timings_->ComboExplode; }
    // A bat carrying its partner lets it go this long after take-off.
    float BatDeliver(float flyDuration) const { return flyDuration - timings_->BatDeliverBeforeLanding; }
    // A lamp combo turns its colour into powerups this long after it starts.
    float LampSpawn(float lampDuration) const { return lampDuration - timings_->LampSpawnBeforeApply; }

    // A powerup a lamp combo makes goes off after a draw of 0.15 s to 0.75 s,
    // half a second and its chain delay from the combined cell.
    static float LampComboPowerupDelay(float drawn, float chainDelay) { return drawn + 0.5f + chainDelay; }
    static constexpr float LampComboDrawMin = 0.15f;
    static constexpr float LampComboDrawMax = 0.75f;

    // Placements and the powerups fired all at once.
    float PlacementInterval() const { return timings_->PlacementInterval; }
    // A placed powerup's flight from the moves counter or the dial.
    float PlacementFlight() const { return timings_->PlacementFlight; }
    static constexpr float BeforeFinalPlacements = 1.0f;
    static constexpr float WinStreakPlacementInterval = 0.25f;
    // Final powerups leave the counter at most 0.25 s apart, all within 5 s.
    static float FinalPlacementInterval(int count) { return count <= 0 ? 0.0f : std::min(5.0f / count, 0.25f); }
    // Every powerup left goes off at most 0.25 s apart, all within 2 s.
    static float ActivateAllSpacing(int count) { return count <= 0 ? 0.0f : std::min(0.25f, 2.0f / count); }

private:
    const Timings* timings_;
};

}  // namespace Velmoran::Game::Match
