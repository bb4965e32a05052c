#pragma once
#include <memory>

#include "match/flow/ILevelButtons.h"
#include "match/model/Board.h"
#include "match/pieces/powerups/PowerupsGenerator.h"
#include "match/pieces/powerups/WinStreakDial.h"
#include "match/view/DailyTaskGoals.h"
#include "match/view/DailyTaskPopups.h"
#include "match/view/FlyingGoldSpawner.h"
#include "match/view/LevelBoardView.h"
#include "match/view/WinStreakDialView.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Match {

// What the level in the window shows of what the player earns beside the
// goals: the win-streak dial (a tap opens the win-streak window while the
// board takes gestures), the daily-task pop-ups and the coins of a won
// level's final powerups. They sit on a screen canvas of their own above
// the level's panels and go with this object; the dial and the generator
// are told so. A tap on the dial goes to the level's buttons (none: the tap
// does nothing).
class LevelRewardViews {
public:
    // `scene` is an object of the level's scene; the rest outlive this object.
    LevelRewardViews(Engine::GameObject& scene, LevelBoardView& boardView, const Board& board, WinStreakDial& dial,
                     PowerupsGenerator& generator, ILevelButtons* buttons);
    ~LevelRewardViews();
    LevelRewardViews(const LevelRewardViews&) = delete;
    LevelRewardViews& operator=(const LevelRewardViews&) = delete;

    WinStreakDialView& DialView() { return *dialView_; }

private:
    void BuildPopups(Engine::GameObject& boardObject, const Board& board);

    WinStreakDial* dial_;
    PowerupsGenerator* generator_;
    LevelBoardView* boardView_;
    DailyTaskGoals dailyGoals_;
    Engine::Ref<Engine::GameObject> canvas_, popups_;
    std::unique_ptr<WinStreakDialView> dialView_;
};

}  // namespace Velmoran::Game::Match
