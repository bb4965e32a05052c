#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/defs/economy/DailyTasksDefs.h"
#include "windows/widgets/AnimatedProgressBar.h"

namespace Velmoran::Game::UI {

// The daily task window's task face: background and cross by the task's
// place, goal icon, description and progress; after a collected task the
// previous task's face turns into the current one's.
class DailyTaskWindowAnimation : public Engine::ClonableComponent<DailyTaskWindowAnimation> {
public:
    struct WindowSettings {
        std::vector<std::string> bgSprites, crossSprites;  // by the task's place
        std::map<std::string, std::string> SpritesDict;    // goal id -> sprite, gathered on first use
    };
    struct Window {
        WindowSettings windowSettings;
        Engine::Ref<Engine::Image> bgImage, crossImage;
        Engine::Ref<Engine::ParticleSystem> bgOverSparks, descriptionSparks, fireworksParticles;
        Engine::Ref<Engine::Label> descriptionText;
        Engine::Ref<Map::UI::AnimatedProgressBar> dailyTaskProgressBar;
        Engine::Ref<Engine::Image> goalImage;

        void Init(const State::DailyTaskInfo& task, const State::TaskGoal& goal);
        void InitBg(int index);
        void InitProgressBar(const State::DailyTaskInfo& task, bool animate);
        void InitText(const std::string& goalsLocKey, int count);
        void InitGoalIcon(const std::string& id);
    };

    // Set on the template.
    Window mainWindow;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // The transition when the task follows one collected since it was last
    // shown, else the task at once.
    void InitView(const State::DailyTaskInfo& curTask, const State::TaskGoal& taskGoal);

protected:
    void OnCreate() override;

private:
    Engine::Routine AnimateRoutine(const State::DailyTaskInfo& curTask, const State::TaskGoal& goal);
};

}  // namespace Velmoran::Game::UI
