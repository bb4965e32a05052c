#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "windows/DailyTaskIconView.h"
#include "windows/StarChestIconView.h"
#include "windows/WinStreakIconView.h"

namespace Velmoran::Game::UI {

// The start-level window's bottom strip: the star chest, today's daily task
// and the win streak's tier, each shown once its feature is unlocked and
// opening its window when tapped. It sets itself up each time the window
// shows.
class StartLevelBottomPanel : public Engine::ClonableComponent<StartLevelBottomPanel> {
public:
    // Set on the template.
    Engine::Ref<StarChestIconView> chestIcon;
    Engine::Ref<WinStreakIconView> streakIcon;
    Engine::Ref<DailyTaskIconView> dailyIcon;

    void RemapAfterClone(const Engine::CloneMap& map) override;

protected:
    // Each time the window shows.
    void OnActivated() override;
};

}  // namespace Velmoran::Game::UI
