#pragma once
#include <functional>

#include "events/Subscription.h"
#include "events/records/WindowEvents.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "state/defs/economy/DailyTasksDefs.h"
#include "windows/DailyTaskWindowAnimation.h"
#include "windows/GameWindow.h"
#include "windows/flying/FlyingIcon.h"

namespace Velmoran::Game::UI {

// Today's daily task: its title by its place in the chain, the goal, the
// progress, the gold reward and the time left in the task day. A reached
// task shows the get button in place of the clock: it grants the gold, flies
// coins and goes on to the next task of the day, or closes after the last.
class DailyTaskWindow : public GameWindow<DailyTaskWindow> {
public:
    static constexpr int GOLD_COINS = 10;

    // Set on the template.
    Engine::Ref<DailyTaskWindowAnimation> dailyTaskWindowAnimation;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::ParticleSystem> rewardparticles;
    Engine::Ref<FlyingIcon> _flyingGoldPrebab;
    Engine::Ref<Engine::Label> timer, goldReward, titleText;
    Engine::Ref<Engine::Button> getButton;
    Engine::Ref<Engine::GameObject> clockGamgeObject;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    // `closeCallback`, when set, runs each time the window hides.
    void Show(const State::DailyTaskInfo& taskInfo, std::function<void()> closeCallback);
    void Hide();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnRemoved() override;

private:
    void InitView(const State::DailyTaskInfo& curTask);
    void InitText(const State::DailyTaskInfo& curTask);
    void RefreshTimer();
    void OnGetButtonClick();
    Engine::Routine GetRewardsAnimRoutine();
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);

    std::function<void()> closeCallback_;
    Quenzal::Events::Subscription windowHide_;
};

}  // namespace Velmoran::Game::UI
