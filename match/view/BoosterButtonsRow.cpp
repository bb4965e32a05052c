/*
 * Lays out the three booster buttons on their own canvas and keeps their views. The views hold
 * only Refs to the scene objects, so removing the canvas in the destructor, before the views go,
 * is enough to take the buttons away.
 */
#include "match/view/BoosterButtonsRow.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace Velmoran::Game::Match {

BoosterButtonsRow::BoosterButtonsRow(Engine::GameObject& scene, const ILevelMoves& level,
                                     BoosterButtonView::OpenShop openShop) {
    auto& canvas = *Engine::GameObject::Create("BoosterButtons", &scene);
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(SortingOrder);
    canvas.AddComponent<Engine::CanvasScaler>();
    canvas_ = &canvas;
    const State::BoosterName boosters[] = {State::BoosterName::WITCH_HAT, State::BoosterName::MAGIC_WAND,
                                           State::BoosterName::WITCH_POTION};
    // The buttons stand at x = -120, 110 and 340, the second one on Middle.
    float x = Middle - Spacing;
    for (State::BoosterName booster : boosters) {
        // Half the button's height is added to Bottom: 40 + 110 = 150.
        const Engine::Vec2 at{x, Bottom + BoosterButtonView::Size.y / 2};
        views_.push_back(std::make_unique<BoosterButtonView>(canvas, booster, at, level, openShop));
        x += Spacing;
    }
}

BoosterButtonsRow::~BoosterButtonsRow() {
    if (auto* canvas = canvas_.Get()) Engine::Destroy(*canvas);
}

}  // namespace Velmoran::Game::Match
