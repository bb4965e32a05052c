#pragma once
#include <optional>

#include "app/StarterBehaviour.h"
#include "events/Subscription.h"
#include "events/records/BoardEvents.h"
#include "events/records/LevelEvents.h"
#include "match/pieces/owl/IPetOwlView.h"
#include "match/pieces/powerups/IWinStreakController.h"
#include "platform/Random.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// The pet owl on the level screen, shown to a player who has the owl or
// whose win streak is active. It plays random idles, jumps for joy at extra
// moves, turns sad from the low-moves warning on, and ends the level with
// its success or failure animation; after a finished move it goes back to
// its default idle. It changes nothing in the game.
class PetOwl : public StarterBehaviour {
public:
    static constexpr const char* Id = "owl";

    // Before the scene's first frame; all three outlive the owl.
    void Configure(IPetOwlView& view, const IWinStreakController& winStreak, Engine::RandomStream& random);
    void PostStart() override;

    void LookIntoBagStartAnim();
    void LookIntoBagIdleAnim();
    void LookIntoBowlerAnim();

protected:
    void OnRemoved() override;

private:
    void StartChangeIdlesRandom(float delay);
    Engine::Routine ChangeIdlesRandom(float delay);
    void CancelIdles() { idles_.Stop(); }
    void StartDefaultIdle(float delay);
    void PlayThenLoop(OwlClip start, OwlClip loop);

    void OnFinishMove(const Tovask::Events::Finish_Move&);
    void OnExtraMoves(const Tovask::Events::Level_ExtraMovesAdded&);
    void OnMovesWarning(const Tovask::Events::Level_MovesWarningShown&);
    void OnCompleted(const Tovask::Events::Level_Completed& e);
    void OnPowerupTapped(const Tovask::Events::Level_PowerupTapped&);

    IPetOwlView* view_ = nullptr;
    const IWinStreakController* winStreak_ = nullptr;
    Engine::RandomStream* random_ = nullptr;
    std::optional<OwlClip> defaultIdle_;
    Engine::RoutineHandle idles_;
    Quenzal::Events::Subscription finishMove_;
    Quenzal::Events::Subscription extraMoves_;
    Quenzal::Events::Subscription movesWarning_;
    Quenzal::Events::Subscription completed_;
    Quenzal::Events::Subscription powerupTapped_;
};

}  // namespace Velmoran::Game::Match
