#pragma once
#include <memory>
#include <vector>

#include "match/view/BoosterButtonView.h"
#include "match/view/LevelLayers.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Match {

// The row of in-level booster buttons at the bottom of the level screen, one
// per booster (hat, wand, potion), on a canvas of its own. Their
// `BoosterButton` components exist from its construction on, so the level's
// boosters find them. The row's objects go with it.
class BoosterButtonsRow {
public:
    // Under the game windows and the dimming behind them.
    static constexpr int SortingOrder = LevelLayers::Widgets;
    static constexpr float Spacing = 230;
    // The row's middle, right of the screen's middle: the pet owl sits in the lower left corner.
    static constexpr float Middle = 110;
    static constexpr float Bottom = 40;

    BoosterButtonsRow(Engine::GameObject& scene, const ILevelMoves& level, BoosterButtonView::OpenShop openShop);
    ~BoosterButtonsRow();
    BoosterButtonsRow(const BoosterButtonsRow&) = delete;
    BoosterButtonsRow& operator=(const BoosterButtonsRow&) = delete;

    const std::vector<std::unique_ptr<BoosterButtonView>>& Views() const { return views_; }

private:
    Engine::Ref<Engine::GameObject> canvas_;
    std::vector<std::unique_ptr<BoosterButtonView>> views_;
};

}  // namespace Velmoran::Game::Match
