#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/defs/story/TaskInfo.h"

namespace Velmoran::Game::Map {

// One row of the tasks window: the task's title, icon and star price with a
// button that pays for it. A row seen for the first time flips in; a paid
// row flips out, turns to its completed face with a check mark and then
// hands the task to the map, whose object reacts. The sequence runs on the
// map's starter, so it goes on (without its waits) when the window goes.
//
// Rows turn around their horizontal axis; in the flat scene that turn is
// their height scale: 0 turned away, 1 upright.
class TaskView : public Engine::ClonableComponent<TaskView> {
public:
    using CompleteCallback = std::function<void(int reqStars, Engine::GameObject& starPivot)>;

    static constexpr float ROTATE_DURATION = 0.5f;
    static constexpr float TURN_SECONDS = 0.25f;
    static constexpr float STAR_SECONDS = 0.42f;  // per star flown into the row
    static constexpr float HIDDEN_PANEL_ANGLE = -90;
    static constexpr float APPEARED_PANEL_ANGLE = 90;

    // Set on the template.
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Image> checkmark;
    Engine::Ref<Engine::Button> completeButton;
    Engine::Ref<Engine::Label> starsCount;
    Engine::Ref<Engine::GameObject> panelCompleted;
    Engine::Ref<Engine::GameObject> panelActive;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Init(const State::TaskInfo& task, CompleteCallback onComplete);
    // Pays for the task; without the stars it needs, the not-enough-stars
    // window opens.
    void TryCompleteTask();

    const State::TaskInfo* Task() const { return taskInfo_; }
    bool IsOpened() const { return isOpened_; }
    int CurrentStars() const;
    int TaskStarsProgress() const;
    Engine::GameObject* StarPivot() const;
    // The turn about the horizontal axis, in degrees (0 upright).
    float Angle() const { return angle_; }
    void SetAngle(float degrees);

protected:
    void OnCreate() override;

private:
    Engine::TweenHandle TurnTo(float degrees, float seconds);
    void ShowCompletedFace();
    // The completion sequence of a paid row; `self` may go with the window.
    static Engine::Routine UpdateState(Engine::Ref<TaskView> self, const State::TaskInfo& task, int reqStars);

    const State::TaskInfo* taskInfo_ = nullptr;
    CompleteCallback onComplete_;
    bool isOpened_ = false;
    float angle_ = 0;
};

}  // namespace Velmoran::Game::Map
