#pragma once
#include <functional>
#include <string>

#include "match/flow/boosters/BoosterButton.h"
#include "match/flow/boosters/IBoosterButtonView.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::Match {

// One booster button as the player sees it, under the buttons' canvas: the
// booster's picture (a padlock while it is locked and none is held), the
// counter (its plate with the stock, or the plus badge of an empty stock),
// the free plate of an unlimited booster, the rings of the hint pulse and
// the floating warning of a booster not opened yet. A press on it is the
// button's tap. Its object carries the `BoosterButton`.
class BoosterButtonView final : public IBoosterButtonView {
public:
    using OpenShop = std::function<void(State::BoosterName)>;

    static constexpr Engine::Vec2 Size{220, 220};

    // Builds the button under `parent` at `position` from the parent's bottom
    // middle, with its `BoosterButton` configured; `openShop` sells the booster.
    BoosterButtonView(Engine::GameObject& parent, State::BoosterName booster, Engine::Vec2 position,
                      const ILevelMoves& level, OpenShop openShop);
    BoosterButtonView(const BoosterButtonView&) = delete;
    BoosterButtonView& operator=(const BoosterButtonView&) = delete;

    BoosterButton* Button() const { return button_.Get(); }
    Engine::GameObject* Root() const { return root_.Get(); }

    void ShowLook(const BoosterButtonLook& look) override;
    void SetVisible(bool visible) override;
    void PlayHintPulse() override;
    void StopHintPulse() override;
    void OpenBuyWindow(State::BoosterName booster) override;
    void ShowLockedWarning() override;

    static std::string PictureSprite(State::BoosterName booster);
    static constexpr const char* LockSprite = "boosters/padlock";

private:
    static void PlayRings(const Engine::Ref<Engine::GameObject>& rings);

    State::BoosterName booster_;
    OpenShop openShop_;
    Engine::Ref<Engine::GameObject> root_, counter_, plus_, freePlate_, rings_, warning_;
    Engine::Ref<Engine::CanvasGroup> group_;
    Engine::Ref<Engine::Image> picture_, plate_;
    Engine::Ref<Engine::Label> count_, warningText_;
    Engine::Ref<BoosterButton> button_;
    Engine::TweenHandle pulse_;
};

}  // namespace Velmoran::Game::Match
