#pragma once
#include <string>

#include "common/BoosterName.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "windows/tutorials/TutorialImplementation.h"

namespace Velmoran::Game::Tutorial {

// The start-level window's lesson on a start-up booster: it opens the
// booster, darkens the window around the booster's button and tells what it
// does; a tap, or a press on any booster button, ends it.
class SelectPowerUpsTutorial : public Engine::ClonableComponent<SelectPowerUpsTutorial, TutorialImplementation>,
                               public Engine::PointerClickHandler {
public:
    static constexpr float ANIMATION_TIME = 0.2f;
    static constexpr float SHOW_DELAY = 0.5f;
    static constexpr float BLACK_LAYER_ALPHA = 0.5f;

    // Set on the template.
    Engine::Ref<Engine::Animator> tutorialMessage;
    Engine::Ref<Engine::Label> messageText;
    Engine::Ref<Engine::Image> arrow;
    Engine::Ref<Engine::GameObject> tapToSkip;
    Engine::Ref<Engine::Image> blackLayer;
    Engine::Ref<Engine::RectTransform> highlight;
    State::BoosterName openBooster = State::BoosterName::STARTUP_BOMB;
    std::string tutorId;
    std::string messageNode;  // locale key of the message
    bool showArrow = true;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    const std::string& TutorId() const override { return tutorId; }

    // Begins the lesson when the state machine lets it; true when it did.
    bool TryActivate();
    void Disable();
    // Its window went away before the lesson ended: the overlay is undone at
    // once and the lesson left to begin again.
    void Abandon();
    bool IsShown() const { return shown_; }
    bool ReadyToSkip() const { return readyToSkip_; }
    void OnPointerClick(const Engine::PointerEventData& data) override;

protected:
    void OnRemoved() override;

private:
    void HideBlackLayer();
    void RestoreHighlight();
    void ShowOverlay();
    void ShowMessage();
    void HideMessage();
    void ShrinkAndHide(Engine::GameObject& object, bool alsoTapToSkip);
    void Kill();

    bool shown_ = false;
    bool readyToSkip_ = false;
    struct Place {
        Engine::Vec3 position;
        Engine::Vec3 scale{1, 1, 1};
        float rotation = 0;
        int siblingIndex = 0;
    };
    Engine::Ref<Engine::GameObject> cachedParent_;
    Place cachedPlace_;
    Engine::TweenHandle delay_, fade_;
};

}  // namespace Velmoran::Game::Tutorial
