#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/level/LevelAttemptStats.h"
#include "windows/IconsConfig.h"
#include "windows/MissDailyTaskPanel.h"

namespace Velmoran::Game::UI {

// The win streak's current tier, which giving up a level loses. The game's
// windows set the player's (State::Outlet<IWinStreakTier>); without one
// there is no tier to lose.
class IWinStreakTier {
public:
    virtual ~IWinStreakTier() = default;
    virtual int CurrentTier() const = 0;
};

// The give-up notice inside the out-of-moves window: what the attempt brought
// today's daily task (the task itself when the attempt would have completed
// one of its goals) and the win-streak tier. Shown at most once per window,
// and only when there is something to lose.
class MissBonusesPanel : public Engine::ClonableComponent<MissBonusesPanel> {
public:
    struct DailyIcon {
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::Label> counter;
        // Pictures by lower-case item id.
        std::shared_ptr<const IconsConfig> sprites;
    };

    // Set on the template.
    Engine::Ref<MissDailyTaskPanel> almostCompletedTask;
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
