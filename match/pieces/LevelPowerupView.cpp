/*
 * Plays the two combo effects that need objects of their own on the board, built by a short-lived
 * factory. Both do nothing while there is no board object.
 */
#include "match/pieces/LevelPowerupView.h"

#include "match/pieces/powerups/PowerupsComboFactory.h"

namespace Velmoran::Game::Match {

void LevelPowerupView::ShowSynergy(PositionInfo tapped, PositionInfo combined) {
    Engine::GameObject* board = effects_->BoardObject();
    if (board == nullptr) return;
    const Engine::Vec2 at = effects_->CellPosition(tapped);
    // The second argument is the vector from the tapped cell to the combined one, not a position.
    PowerupsComboFactory{*board}.CreateSynergyFx(at, effects_->CellPosition(combined) - at);
}

// The combos' flow only ever asks for the blasts of the rocket and bomb combos.
void LevelPowerupView::ShowComboExplosion(PowerupsComboKind combo, PositionInfo center, PositionInfo combineWith) {
    Engine::GameObject* board = effects_->BoardObject();
    if (board == nullptr) return;
    ExplosionVFX& blast = PowerupsComboFactory{*board}.CreateExplosionVFX(combo, effects_->CellPosition(center));
    PowerupEffects* effects = effects_;
    // The callback captures the effects pointer rather than this view, so it depends on the
    // effects alone staying alive. It is set before Configure hands over the cells.
    blast.Exploded = [effects, combo](PositionInfo at) { effects->PlayComboBlast(combo, at); };
    blast.Configure(center, combineWith);
}

}  // namespace Velmoran::Game::Match
