#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/TimeDelta.h"
#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Velmoran::Game::Rewards {

// Base of the feature buttons in the map's column: the main button with its
// timer, ready mark, shine and animator. A tap goes to the feature and ends
// with the click sound; the feature sets itself up once, on the map's first
// frame. Its visibility is the main button's, and the column is told of
// every change so it can close the gaps of hidden buttons.
class MapRewardsButtonsImplementation : public Engine::Component {
public:
    using StateListener = std::function<void()>;

    // Set on the template.
    Engine::Ref<Engine::Label> timerText, readyText;
    Engine::Ref<Engine::GameObject> readyObject, shineObject;
    Engine::Ref<Engine::Button> mainButton;
    Engine::Ref<Engine::GameObject> timerObject;
    Engine::Ref<Engine::Animator> anim;

    // Subclasses that clone call it for the shared parts.
    void RemapAfterClone(const Engine::CloneMap& map) override;

    Engine::RectTransform* RectTransform() const { return rectTransform_.Get(); }
    Engine::Vec3 StartAnchoredPosition() const { return startAnchoredPosition_; }

    // Told on every show or hide, changed or not; the id takes it off again.
    int AddButtonChangeStateListener(StateListener listener);
    void RemoveButtonChangeStateListener(int id);

    // The start position moved by the column's offset.
    void AddOffsetPos(Engine::Vec3 pos);
    bool ButtonIsActive() const;
    void ActiveButton(bool isActive);
    void SetActiveButtonElements(bool isReady);
    void SetButtons(bool isReady) { SetActiveButtonElements(isReady); }
    // The ready text becomes the key's text in upper case; an empty key leaves it.
    void SetButtons(bool isReady, const std::string& locKey);
    void DisableReadyButtonAndTimer(bool isActive);
    void SetShine(bool active);
    void RefreshTimerText(const std::string& timeString);
    // The timer text showing the time left (as TimeController::ConvertTime
    // puts it), made anew only when the whole seconds it shows change.
    void RefreshTimer(Quenzal::State::Common::TimeDelta left);
    void PlayReadyAnimation(bool shine);
    void PlayActivateAnimation();
    void PlayActivateInstant(bool shine);

protected:
    // The main button was tapped.
    virtual void OnButtonClick() = 0;
    // The map's first frame has come; runs once.
    virtual void OnButtonInit() = 0;
    // Overrides call the base first.
    void OnCreate() override;
    virtual void RememberStartPosition();
    // The tap is bound as the button starts, once its parts are set.
    void OnBegin() override;
    void OnRemoved() override;

private:
    void InitButton(const Tovask::Events::OnPostStart& e);
    void OnClick();
    void SetTrigger(const char* trigger);

    Engine::Ref<Engine::RectTransform> rectTransform_;
    Engine::Vec3 startAnchoredPosition_{};
    std::vector<std::pair<int, StateListener>> stateListeners_;
    int nextListenerId_ = 0;
    std::optional<std::int64_t> shownSeconds_;  // what RefreshTimer last showed, unless another text came since
    Quenzal::Events::Subscription postStart_;
};

}  // namespace Velmoran::Game::Rewards
