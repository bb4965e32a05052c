#pragma once
#include <map>
#include <string>
#include <vector>

#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "map/TaskSettings.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "state/defs/map/ZoneState.h"

namespace Velmoran::Game::Map {

class ScrollableCamera;

// The tasks of one zone on the map: which object reacts to each and where
// the camera looks for it. The zone's task objects show their stage while
// the zone is in one of `fadeInTasksConditions`, and fade in when it revives.
class TaskSteps : public Engine::ClonableComponent<TaskSteps> {
public:
    TaskSteps() = default;
    TaskSteps(std::string zone, std::vector<TasksOnZone> tasks, std::vector<State::ZoneState> fadeInConditions)
        : allTasks(std::move(tasks)), fadeInTasksConditions(std::move(fadeInConditions)), zoneId(std::move(zone)) {}

    // Set in the scene.
    std::vector<TasksOnZone> allTasks;
    std::vector<State::ZoneState> fadeInTasksConditions{State::ZoneState::LOCKED};
    std::string zoneId;
    // The camera that looks at the tasks.
    Engine::Ref<ScrollableCamera> camera;

    // False when the zone does not know the task.
    bool TrySetCameraOnAvailableTask(const std::string& taskId, bool isInstantly) const;
    bool Knows(const std::string& taskId) const { return tasksDictionary_.contains(taskId); }
    void InitAllTasks(bool fadeIn);

protected:
    // A task id listed twice: std::runtime_error.
    void OnCreate() override;
    void OnBegin() override;
    void OnRemoved() override;

private:
    void OnTaskAnimationComplete(const Tovask::Events::OnTaskAnimationComplete& e);
    void OnZoneRevive(const Tovask::Events::OnZoneRevive& e);

    std::map<std::string, TaskSettings> tasksDictionary_;
    Quenzal::Events::Subscription taskAnimationComplete_;
    Quenzal::Events::Subscription zoneRevive_;
};

}  // namespace Velmoran::Game::Map
