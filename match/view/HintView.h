#pragma once
#include <optional>

#include "match/flow/hints/IHintView.h"
#include "match/view/HintFinger.h"
#include "match/view/HintMotionParams.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Match {

class LevelBoardView;

// The hints as the player sees them on the drawn board: the hinted items'
// pictures pulse (the moved one leaning towards its swap) drawn above the
// others with their wobble held still, the cells' tiles glow, a ring marks
// a lone powerup and a lens the swap of two, and the finger shows the gesture.
class HintView final : public IHintView {
public:
    // How much higher a hinted item is drawn.
    static constexpr int HintAddSortingOrder = 1000;

    // The board view outlives this one.
    explicit HintView(LevelBoardView& board, HintMotionParams params = {},
                      HintMotionParams fingerParams = HintMotionParams::WithFinger());
    ~HintView() override;
    HintView(const HintView&) = delete;
    HintView& operator=(const HintView&) = delete;

    void StartItemHint(ItemHandle item, std::optional<Direction> dir, bool withFinger) override;
    void StopItemHint(ItemHandle item) override;
    void ShowCellHint(PositionInfo pos) override;
    void HideCellHint(PositionInfo pos) override;
    void PlayPowerupHintFx(PositionInfo pos) override;
    void PlayComboHintFx(PositionInfo pos, Direction dir) override;
    void StopHintFx() override;
    bool HasFinger() const override { return finger_ && finger_->Exists(); }
    void ShowFinger(PositionInfo pos, std::optional<Direction> dir) override;
    void HideFinger() override;

private:
    // The effect's object, made hidden on first use; null once the board has gone.
    Engine::GameObject* Fx(Engine::Ref<Engine::GameObject>& fx, const char* name, const char* sprite, Engine::Vec2 size);
    static void StopFx(const Engine::Ref<Engine::GameObject>& fx);

    LevelBoardView* board_;
    HintMotionParams params_, fingerParams_;
    std::optional<HintFinger> finger_;
    Engine::Ref<Engine::GameObject> powerupFx_, comboFx_;
};

}  // namespace Velmoran::Game::Match
