#pragma once
#include <string>
#include <vector>

#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "map/MapIconsCatalog.h"
#include "map/TaskSteps.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "state/defs/story/TaskInfo.h"
#include "state/rewards/RewardHold.h"
#include "windows/flying/FlyingIcon.h"
#include "windows/links/ITaskMap.h"

namespace Velmoran::Game::Map {

class MapHolder;

// The tasks on the map: it announces the tasks that become available and
// looks at them, completes the free ones, and once a paid task's row has
// played lets its map object react and runs the map's start-up chain again.
// A free task waits until no loading screen covers the map, so that the
// player sees its gold fly from the tasks button to the gold counter.
// While it lives it is what the tasks windows reach of the map.
class TaskManager : public Engine::Component, public Game::UI::ITaskMap {
public:
    // Set in the scene: the zones' task tables, the task icons named by task
    // id, the heads-up stars plate, the map it runs the chain of, and the
    // hidden coin a free task's gold flies as, from its parent.
    std::vector<Engine::Ref<TaskSteps>> steps;
    MapIconsCatalog taskIcons;
    Engine::Ref<Engine::GameObject> starsPanel;
    Engine::Ref<MapHolder> map;
    Engine::Ref<Game::UI::FlyingIcon> flyingGold;

    void Setup(bool isInstantly);
    // Step of the map's start-up chain.
    Engine::Routine UpdateState();
    void TrySetFocusOnTask(const std::string& taskId);
    // After a paid task's row: its choice of look, the map's reaction, the
    // look at it, the customization introduction, another chain run.
    Engine::Routine FireTaskCompleteRoutine(const State::TaskInfo& task);

    std::string TaskIcon(const std::string& taskId) const override;
    void FireTaskCompleteEvent(const State::TaskInfo& task) override;
    void UpdateMapState() override;
    void PressPlay() override;
    Engine::GameObject* StarsPanel() const override { return starsPanel.Get(); }

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void OnTaskComplete(const Tovask::Events::OnTaskComplete& e);
    bool AnnounceAndCompleteTasks(bool isInstantly);
    bool CompleteFreeTask(const State::TaskInfo& task);
    void FlyGold(int gold, State::RewardHold held) const;

    Quenzal::Events::Subscription taskComplete_;
};

}  // namespace Velmoran::Game::Map
