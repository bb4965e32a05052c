/*
 * Drives the hint visuals over the board view: item wobble, cell glow, two looping effect sprites
 * and the finger. Item pictures and cell tiles are looked up again at every call, so a missing one
 * is skipped, while the two effect objects are kept, hidden and reused. The glow and effect tweens
 * loop endlessly, so each start kills the previous tween and each hide kills the running one.
 * Starting an item hint changes its spring, sorting order and motion together, and the stop undoes
 * them together.
 */
#include "match/view/HintView.h"

#include "match/model/DirectionExtensions.h"
#include "match/view/HintMotion.h"
#include "match/view/ItemFace.h"
#include "match/view/LevelBoardView.h"
#include "match/view/ViewSprites.h"
#include "platform/tween/SpriteTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

namespace {

constexpr float kGlowLow = 0.35f, kGlowHigh = 0.9f, kGlowPulse = 0.6f;
constexpr float kFxPulse = 0.5f, kFxSwell = 1.15f;
constexpr Engine::Vec2 kPowerupFxSize{0.95f, 0.95f}, kComboFxSize{1.2f, 0.6f};

Engine::Vec3 At(Engine::Vec2 p) { return {p.x, p.y, 0}; }

}  // namespace

HintView::HintView(LevelBoardView& board, HintMotionParams params, HintMotionParams fingerParams)
    : board_(&board), params_(params), fingerParams_(fingerParams) {
    // The finger is made only here: if the board has no object yet, HasFinger() stays false and
    // the finger calls do nothing.
    if (auto* object = board.BoardObject()) finger_.emplace(*object);
}

// The effects are children of the board object, which outlives this view, so they would go on
// pulsing if not stopped here.
HintView::~HintView() { StopHintFx(); }

void HintView::StartItemHint(ItemHandle item, std::optional<Direction> dir, bool withFinger) {
    ItemView* picture = board_->ItemPicture(item);
    Engine::GameObject* wobble = picture ? picture->Wobble() : nullptr;
    if (wobble == nullptr) return;
    // Without this stop, a second start would lift the item by 2000 in all, and a single stop
    // would take back only 1000.
    StopItemHint(item);
    // The spring sits on the same object as the motion, so it is switched off before the motion
    // takes its starting place.
    picture->SetSpringEnabled(false);
    auto* motion = wobble->GetComponent<HintMotion>();
    if (motion == nullptr) motion = &wobble->AddComponent<HintMotion>();
    motion->StartMotion(dir, withFinger ? fingerParams_ : params_);
    picture->AddSortingOrder(HintAddSortingOrder);
    if (ItemFace* face = picture->Face(); face && dir) face->StartOpenEyesIdle();
}

void HintView::StopItemHint(ItemHandle item) {
    ItemView* picture = board_->ItemPicture(item);
    Engine::GameObject* wobble = picture ? picture->Wobble() : nullptr;
    auto* motion = wobble ? wobble->GetComponent<HintMotion>() : nullptr;
    // The active motion is the only record that the item was lifted; stopping an item without a
    // hint must not lower it by 1000.
    if (motion != nullptr && motion->HasMotion()) {
        motion->StopMotion();
        picture->SetSpringEnabled(true);
        picture->AddSortingOrder(-HintAddSortingOrder);
    }
    // This looks at the face and not at the motion, so an open-eyes idle started elsewhere ends
    // here too.
    if (ItemFace* face = picture ? picture->Face() : nullptr; face && face->IsOpenEyesIdle()) face->StartIdle(0);
}

void HintView::ShowCellHint(PositionInfo pos) {
    FieldCellsBuilder::Tile tile;
    if (!board_->CellTiles().TryGetCellBkgr(pos, tile) || !tile.hint) return;
    Engine::SpriteRenderer& glow = *tile.hint;
    Engine::Tweens::Kill(glow);
    glow.SetEnabled(true);
    // Set before the fade so that a repeated call restarts from the low end: 0.35 up to 0.9 in 0.6
    // s, then back.
    glow.SetAlpha(kGlowLow);
    Engine::Tweens::Fade(glow, kGlowHigh, kGlowPulse)->SetLoops(Engine::Tween::kEndless, Engine::LoopType::Yoyo);
}

void HintView::HideCellHint(PositionInfo pos) {
    FieldCellsBuilder::Tile tile;
    if (!board_->CellTiles().TryGetCellBkgr(pos, tile) || !tile.hint) return;
    Engine::Tweens::Kill(*tile.hint);
    tile.hint->SetEnabled(false);
}

void HintView::PlayPowerupHintFx(PositionInfo pos) {
    Engine::GameObject* fx = Fx(powerupFx_, "PowerupHintFx", "fx/hint_powerup", kPowerupFxSize);
    if (fx == nullptr) return;
    fx->SetLocalPosition(At(board_->CellPosition(pos)));
    Engine::Tweens::Scale(*fx, kFxSwell, kFxPulse)->SetLoops(Engine::Tween::kEndless, Engine::LoopType::Yoyo);
}

// Halfway between the two powerups, along their swap.
void HintView::PlayComboHintFx(PositionInfo pos, Direction dir) {
    Engine::GameObject* fx = Fx(comboFx_, "ComboHintFx", "fx/hint_combo", kComboFxSize);
    if (fx == nullptr) return;
    const Offset step = DirectionExtensions::GetOffset(dir);
    // With a step of (1, 0) and a cell of 0.7 this is (0.35, 0), the edge the two cells share.
    const Engine::Vec2 half = Engine::Vec2{static_cast<float>(step.x), static_cast<float>(step.y)} * (Field::CellSize / 2);
    fx->SetLocalPosition(At(board_->CellPosition(pos) + half));
    fx->SetLocalRotation(DirectionExtensions::GetAngle(dir));
    Engine::Tweens::Scale(*fx, kFxSwell, kFxPulse)->SetLoops(Engine::Tween::kEndless, Engine::LoopType::Yoyo);
}

void HintView::StopHintFx() {
    StopFx(powerupFx_);
    StopFx(comboFx_);
}

void HintView::ShowFinger(PositionInfo pos, std::optional<Direction> dir) {
    if (HasFinger()) finger_->Show(board_->CellPosition(pos), dir);
}

void HintView::HideFinger() {
    if (HasFinger()) finger_->Hide();
}

Engine::GameObject* HintView::Fx(Engine::Ref<Engine::GameObject>& fx, const char* name, const char* sprite,
                                 Engine::Vec2 size) {
    if (!fx) {
        Engine::GameObject* board = board_->BoardObject();
        if (board == nullptr) return nullptr;
        fx = &AddSprite(*board, name, sprite, size, {}, BoardOrder::Effect).Object();
    }
    Engine::Tweens::Kill(*fx);
    // A killed pulse leaves the object at whatever scale it had reached; from 1 the next one
    // swells to 1.15 again.
    fx->SetLocalScale({1, 1, 1});
    fx->SetActive(true);
    return fx.Get();
}

void HintView::StopFx(const Engine::Ref<Engine::GameObject>& fx) {
    auto* object = fx.Get();
    if (object == nullptr) return;
    Engine::Tweens::Kill(*object);
    object->SetActive(false);
}

}  // namespace Velmoran::Game::Match
