/*
 * Translates the powerup flow's view calls into calls on the board view's effects, nearly all of
 * them one to one. It keeps no state besides the pointer to those effects, so the order of calls
 * matters only to them. The two combo calls are defined in the source file because they build
 * effect objects.
 */
#pragma once
#include "match/pieces/powerups/IPowerupView.h"
#include "match/view/PowerupEffects.h"

namespace Velmoran::Game::Match {

// The powerups' view port played by the board view in the window.
class LevelPowerupView final : public IPowerupView {
public:
    // The effects outlive this object.
    explicit LevelPowerupView(PowerupEffects& effects) : effects_(&effects) {}

    void PrepareToActivation(ItemHandle item) override { effects_->RaisePowerup(item); }
    void PlayApplyAnim(ItemHandle item, PowerupKind kind, PositionInfo from, std::span<const PositionInfo> region,
                       float duration) override {
        effects_->PlayPowerupApply(item, kind, from, region, duration);
    }
    // The kind is ignored: every placed powerup grows in the same way.
    void StartPlacedAnim(ItemHandle item, PowerupKind) override { effects_->GrowPlacedPowerup(item); }
    void SetSpritesEnabled(ItemHandle item, bool enabled) override { effects_->SetItemShown(item, enabled); }
    void PutAt(ItemHandle item, PositionInfo cell) override { effects_->PutItemAt(item, cell); }
    void Glide(ItemHandle item, PositionInfo to, float duration) override { effects_->GlideItem(item, to, duration); }
    void ShowSynergy(PositionInfo tapped, PositionInfo combined) override;
    void ShowComboExplosion(PowerupsComboKind combo, PositionInfo center, PositionInfo combineWith) override;
    void FlyPlacedPowerup(PlacementSource source, PositionInfo cell, float duration) override {
        // Any source other than the dial is shown as coming from the moves counter, so a new
        // placement source would start there too unless it is mapped here.
        effects_->FlySpark(source == PlacementSource::Dial ? PowerupEffects::Source::Dial
                                                           : PowerupEffects::Source::MovesCounter,
                           cell, duration);
    }
    void DestroyItem(ItemHandle item) override { effects_->DropItem(item); }

private:
    // Not owned, and not null because it is taken from a reference.
    PowerupEffects* effects_;
};

}  // namespace Velmoran::Game::Match
