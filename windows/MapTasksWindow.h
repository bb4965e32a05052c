#pragma once
#include <vector>

#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "events/records/WindowEvents.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "windows/EpisodeProgressBar.h"
#include "windows/GameWindow.h"
#include "windows/GiftRewardWindow.h"
#include "windows/TaskView.h"
#include "windows/TasksWindowStars.h"

namespace Velmoran::Game::UI {

// Where the player spends stars: one row per available task of the current
// map with its price, a flight of stars into the row paid for, and the
// window closes itself once the task's map object has reacted. While it is
// open a copy of the stars panel stays above the dimming. The star flight
// is its TasksWindowStars beside it. Above the rows the episode bar fills
// with the stars put into tasks; a full episode hands out its reward in a
// gift panel inside the window, the map's controls locked meanwhile.
class MapTasksWindow : public GameWindow<MapTasksWindow> {
public:
    // Set on the template.
    Engine::Ref<Map::TaskView> templete;
    Engine::Ref<Engine::GameObject> tasksParent;
    Engine::Ref<Engine::Button> exitButton;
    Engine::Ref<Engine::GameObject> tutorArrow;
    Engine::Ref<Engine::GameObject> endTasksDiscriptiontext;
    float rowHeight = 170;
    Engine::Ref<EpisodeProgressBar> episodeBar;
    Engine::Ref<GiftRewardWindow> mapTaskReward;
    Engine::Ref<Engine::CanvasGroup> mainContentCanvasGroup;

    static constexpr const char* EPISODE_REWARD_SOURCE = "episode_reward";

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // In tutorial mode the exit button waits until a task is paid.
    void Show(bool isTutor);
    void Hide();

    // The rows of this opening, in map order.
    const std::vector<Engine::Ref<Map::TaskView>>& Rows() const { return allTasks_; }
    Engine::GameObject* StarsPanelCopy() const { return newStarsPanel_.Get(); }
    GiftRewardWindow* EpisodeRewardPanel() const { return spawnedTasksRewardWindow_.Get(); }

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void Init(bool isTutor);
    void ClearRows();
    void ReInitView();
    static Engine::Routine GetRewardsRoutine(Engine::Ref<MapTasksWindow> self);
    // The gift of the completed episode in the window; false when none.
    bool OpenEpisodeGift();
    void OnTasksRewardsClick();
    void SubscribeExitButton();
    void DuplicateStarsPanel();
    void OnCompleteClick(int reqStars, Engine::GameObject& starsPivot);
    void OnTaskComplete(const Tovask::Events::OnTaskAnimationComplete& e);
    void OnWindowShow(const Quenzal::Events::Window_Appear& e);
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);

    std::vector<Engine::Ref<Map::TaskView>> allTasks_;
    Engine::Ref<Engine::GameObject> newStarsPanel_;
    Engine::Ref<GiftRewardWindow> spawnedTasksRewardWindow_;
    Quenzal::Events::Subscription windowAppear_;
    Quenzal::Events::Subscription windowHide_;
    Quenzal::Events::Subscription taskAnimationComplete_;
};

}  // namespace Velmoran::Game::UI
