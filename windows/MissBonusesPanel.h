#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/level/LevelAttemptStats.h"

namespace Velmoran::Game::UI {

// What giving up a level loses: the attempt's progress on the current daily
// task and the win-streak tier. The daily tasks and the win streak provide it
// (State::Outlet<IMissedBonuses>) once they exist; until then nothing is lost.
class IMissedBonuses {
public:
    virtual ~IMissedBonuses() = default;
    // Item id to the count the attempt brought the current daily task.
    virtual std::map<std::string, int> GetResultForCurTask(const State::LevelAttemptStats& stats) const = 0;
    virtual int CurrentTier() const = 0;
};

// The give-up notice inside the out-of-moves window: shown at most once per
// window, and only when there is something to lose.
class MissBonusesPanel : public Engine::ClonableComponent<MissBonusesPanel> {
public:
    struct DailyIcon {
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::Label> counter;
    };

    // Set on the template.
    Engine::Ref<Engine::GameObject> iconsParent;
    Engine::Ref<Engine::Image> streakIcon;
    std::vector<std::string> streakSprites;  // by tier
    std::vector<DailyIcon> dailyIcons;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // Whether the notice is shown now.
    bool TryShow(const State::LevelAttemptStats* stats);
    void Hide();

private:
    void HideIcons();
    void ShowStreak(int tier);
    void ShowDailyItems(const std::map<std::string, int>& missItems);

    bool _alreadyShown = false;
};

}  // namespace Velmoran::Game::UI
