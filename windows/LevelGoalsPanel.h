#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Label.h"
#include "state/defs/level/LevelInfo.h"

namespace Velmoran::Game::UI {

// One slot of the goals row: a goal item's icon with its target count.
class UIGoalIconPlace : public Engine::ClonableComponent<UIGoalIconPlace> {
public:
    static constexpr float SCALE_IN_SECONDS = 0.5f;

    // Set on the template.
    Engine::Ref<Engine::GameObject> _iconPivot;
    Engine::Ref<Engine::Label> _countText;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // Without the item's icon template the error is logged and the slot stays empty.
    void Show(const std::string& iconId, int targetCount);
    void Hide();
    Engine::GameObject* Icon() const { return icon_.get(); }

private:
    std::shared_ptr<Engine::GameObject> icon_;
};

// The goals of a level as a row of item icons with their counts, loaded
// from the level templates' goal icons (waiting for their loads first).
class LevelGoalsPanel : public Engine::ClonableComponent<LevelGoalsPanel> {
public:
    // Set on the template, in order.
    std::vector<Engine::Ref<UIGoalIconPlace>> _goalIconPlaces;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show(const State::LevelInfo& levelInfo);
    void Clear();

protected:
    // With no level running, the map's next level's icons start loading.
    void OnCreate() override;

private:
    Engine::Routine LoadAndShow(State::LevelInfo levelInfo);
    void ShowGoal(size_t index, const std::string& id, int count);
    static void PrecacheGoals(const State::LevelInfo& levelInfo);
};

}  // namespace Velmoran::Game::UI
