/*
 * Builds two effects under the board object: a short glint that fades and is destroyed on a timer,
 * and a blast assembled from sprites according to the combo's kind. The blast's shape is looked up
 * first, then its parts are gathered under one child, which is handed to the ExplosionVFX
 * component together with a glint of its own. Sizes are in cells until they are multiplied by the
 * cell size.
 */
#include "match/pieces/powerups/PowerupsComboFactory.h"

#include <cmath>
#include <stdexcept>

#include "core/utils/CompositeFormat.h"
#include "match/model/Field.h"
#include "match/rules/powerups/PowerupNames.h"
#include "match/view/ViewSprites.h"
#include "platform/tween/SpriteTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

namespace {

constexpr float kCell = Field::CellSize;
constexpr float kDegreesPerRadian = 57.2957795f;
constexpr float kSynergyFade = 0.3f;
constexpr float kLineLength = 12 * kCell;

struct Blast {
    int lineWidth = 0;   // cells across each of the row and the column; 0: none
    float burstSize = 0; // cells across the round blast; 0: none
};

// The two measures are independent: a kind may give a cross, a round burst or both. BOMB_ROCKET
// gives both, a row and a column three cells wide with a three-cell burst.
Blast BlastOf(PowerupsComboKind combo) {
    switch (combo) {
        case PowerupsComboKind::ROCKET_ROCKET: return {1, 0};
        case PowerupsComboKind::BOMB_ROCKET: return {3, 3};
        case PowerupsComboKind::BOMB_BOMB: return {0, 7};
        default:
            throw std::invalid_argument(Quenzal::Utils::Format("{0} invalid {1} {2}", "CreateExplosionVFX",
                                                               "PowerupsComboKind", ComboKindName(combo)));
    }
}

}  // namespace

Engine::GameObject& PowerupsComboFactory::CreateSynergyFx(Engine::Vec2 at, Engine::Vec2 combineOffset) {
    auto& flash = AddSprite(*board_, "SynergyFx", "fx/synergy_glint", {2 * kCell, 0.5f * kCell}, at,
                            BoardOrder::Effect);
    // atan2 gives radians and the rotation is set in degrees: an offset of (0, 1) turns the flash
    // by 90. A zero offset gives 0 and leaves it level.
    flash.Object().SetLocalRotation(std::atan2(combineOffset.y, combineOffset.x) * kDegreesPerRadian);
    Engine::Tweens::Fade(flash, 0, kSynergyFade)->SetEase(Engine::Ease::InSine);
    // The delay equals the fade's length, so the object goes once it is invisible. Callers must
    // not keep the returned reference beyond that.
    Engine::Destroy(flash.Object(), kSynergyFade);
    return flash.Object();
}

ExplosionVFX& PowerupsComboFactory::CreateExplosionVFX(PowerupsComboKind combo, Engine::Vec2 at) {
    // This comes before any object is created, so a combo that throws leaves nothing half built on
    // the board.
    const Blast look = BlastOf(combo);
    auto& root = *Engine::GameObject::Create("ComboExplosion", board_);
    root.SetLocalPosition({at.x, at.y, 0});
    auto& vfx = root.AddComponent<ExplosionVFX>();
    vfx.SynergyFx = &AddSprite(root, "Synergy", "fx/synergy_glint", {1.5f * kCell, 0.4f * kCell}, {},
                               BoardOrder::Effect).Object();
    auto& blast = *Engine::GameObject::Create("Blast", &root);
    if (look.lineWidth > 0) {
        const float width = static_cast<float>(look.lineWidth) * kCell;
        AddSprite(blast, "Row", "fx/combo_row_glint", {kLineLength, width}, {}, BoardOrder::Effect);
        AddSprite(blast, "Column", "fx/combo_column_glint", {width, kLineLength}, {}, BoardOrder::Effect);
    }
    if (look.burstSize > 0) {
        const float size = look.burstSize * kCell;
        // One order above the row and column, so the burst covers their crossing.
        AddSprite(blast, "Burst", "fx/combo_burst", {size, size}, {}, BoardOrder::Effect + 1);
    }
    vfx.Blast = &blast;
    return vfx;
}

}  // namespace Velmoran::Game::Match
