#pragma once
#include <functional>
#include <map>

#include "match/flow/boosters/IBoosterView.h"
#include "match/view/BoosterAnimation.h"
#include "match/view/BoosterTips.h"
#include "match/view/BoostersVorlisk.h"
#include "match/view/LevelBoardView.h"
#include "match/view/LevelLayers.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Match {

// What an armed booster shows in the window: the dark overlay over all but
// the board's cells, the booster's tip and its use animation, each on a
// canvas of its own above the level's panels (the tip and the animation
// above the overlay) and below the game's windows. A tap on the overlay goes
// to `overlayClicked`. Its objects go with it.
class LevelBoosterView final : public IBoosterView {
public:
    // Over the level's screen and its buttons, under the game windows and
    // their dimming; shown, the overlay and then the tip's canvas move last,
    // so the tip draws over the dark.
    static constexpr int SortingOrder = LevelLayers::BoosterOverlay;

    // Under `scene`; the board and its view outlive it. The use animations
    // wait `applicationDelay` (the timing profile's) before the impact.
    LevelBoosterView(Engine::GameObject& scene, const Field& field, LevelBoardView& board, float applicationDelay,
                     std::function<void()> overlayClicked);
    ~LevelBoosterView() override;
    LevelBoosterView(const LevelBoosterView&) = delete;
    LevelBoosterView& operator=(const LevelBoosterView&) = delete;

    BoostersVorlisk* Vorlisk() const { return vorlisk_.Get(); }
    const BoosterTips& Tips() const { return tips_; }
    // The prepared use animation, or null.
    BoosterAnimation* Animation() const { return animation_.Get(); }

    void ShowOverlay() override;
    void HideOverlay() override;
    void InstantHideOverlay() override;
    void ShowTip(State::BoosterName booster) override;
    void HideTip() override { tips_.Hide(); }
    bool PrepareUseAnimation(State::BoosterName booster) override;
    void FinishUseAnimation() override;
    float PlayUseAnimation(State::Common::PositionInfo cell) override;

private:
    void RaiseAboveTheLevelScreen();
    Engine::Vec2 CellOnScreen(State::Common::PositionInfo cell) const;

    const Field* field_;
    LevelBoardView* board_;
    Engine::Ref<Engine::GameObject> overlay_, screen_;
    Engine::Ref<BoostersVorlisk> vorlisk_;
    BoosterTips tips_{BoosterTips::Shipped()};
    std::map<State::BoosterName, BoosterAnimation::Template> templates_;
    Engine::Ref<BoosterAnimation> animation_;
};

}  // namespace Velmoran::Game::Match
