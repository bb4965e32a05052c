#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "map/MapRewardsButtonsImplementation.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::Map {
class MapHolder;
}  // namespace Velmoran::Game::Map

namespace Velmoran::Game::Rewards {

// The daily tasks' button in the map's column: the current goal's icon, its
// progress with a bar, the time left in the task day and the ready look once
// the task can be collected. After a won level the rise of a powerup goal
// flies a "+N" into the bar. A tap opens the daily task window.
class DailyQuestMainButton : public MapRewardsButtonsImplementation {
public:
    // Set in the scene: the map whose readiness lets a press through.
    Engine::Ref<Map::MapHolder> map;
    // Set on the template.
    Engine::Ref<Engine::Image> QuestProgress;  // its material's "_Fill" is the bar
    Engine::Ref<Engine::Label> questProgressText, plus_text;
    Engine::Ref<Engine::ParticleSystem> ProgressSparks, flyGoalParticles, flyIdleParticles;
    Engine::Ref<Engine::GameObject> flyTransform, timerTransform, progressTransform, flyOrigin;
    Engine::Ref<Engine::Image> flyImage, mainImage;

    bool IsReady() const;
    bool IsVisible() const;
    // The current task's look; `animate` plays the last level's rise.
    void InitView(bool animate);
    // The map's start-up: the ready look when the task can be collected.
    void Init();

protected:
    void OnCreate() override;
    void OnRemoved() override;
    void OnUpdate() override;
    void OnButtonClick() override;
    void OnButtonInit() override {}

private:
    void OnDailyTaskFinished(const Tovask::Events::DailyTaskFinished&);
    void UpdateProgress();
    void PlayIncrease(float fill);
    void SetFill(float fill);
    // Without a task and before the chain is done the look is refreshed at
    // the next minute of the clock.
    void RefreshOnNextMinute();

    std::map<std::string, std::string> spritesDict_;
    Engine::SequenceHandle sequence_;
    std::int64_t refreshMinute_ = -1;
    Quenzal::Events::Subscription dailyTaskFinished_;
};

}  // namespace Velmoran::Game::Rewards
