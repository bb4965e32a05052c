#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "events/Subscription.h"
#include "events/records/BoardEvents.h"
#include "events/records/LevelEvents.h"
#include "match/model/MovesCounter.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/animation/SkeletonAnimation.h"

namespace Velmoran::Game::Character {

// The witch beside the board: her skeleton plays idles between the level's
// events (a thinking one after a quiet while, worried ones when moves run
// low) and reacts to tutorials, boosters, powerup combos, goals, rooms,
// extra moves and the level's end. She changes nothing in the game.
class WitchAnimation : public Engine::Component {
public:
    enum class State { IDLE = 0, TUTOR_IDLE = 1, BOOST_IDLE = 2, WIN_IDLE = 3, LOSE_IDLE = 4, BOOST_USE = 5, POWERUP_USE = 6 };

    // Seconds without events after which the next idle is a thinking one.
    float thinkingAnimDelay = 6;

    // Before the first frame; `stick` and `extraParticlesStick` may be null.
    // She looks confused while the level's `moves` (none: never) are at
    // their minimum; the counter outlives her.
    void Configure(Engine::SkeletonAnimation& skeleton, Engine::GameObject* stick, Engine::GameObject* extraParticlesStick,
                   const std::vector<std::string>& disableStick, const Match::MovesCounter* moves = nullptr);

    State GetState() const { return state_; }

protected:
    void OnActivated() override;
    void OnBegin() override;
    void OnDeactivated() override;

private:
    // Subscribes to, or unsubscribes from, the level's events she reacts to.
    void ListenToAll(bool on);
    template <class E>
    void Listen(void (WitchAnimation::*handler)(const E&));

    void PlayOnce(const std::string& animation);
    void PlayLooped(const std::string& start, const std::string& loop);
    void PlaySequence(const std::vector<std::string>& animations);
    void ShowStickFor(const std::string& animation);
    void OnComplete(Engine::TrackEntry& entry);
    void NextIdle();
    void PlayThinkingIdle();
    bool IsConfused() const;
    void Heard() { lastEventTime_ = Now(); }
    static double Now();

    void OnTutorialStarted(const Tovask::Events::Level_TutorialStarted&);
    void OnTutorialCompleted(const Tovask::Events::Level_TutorialCompleted&);
    void OnBoosterActivated(const Tovask::Events::Level_InLevelBoosterActivated&);
    void OnBoosterDeactivated(const Tovask::Events::Level_InLevelBoosterDeactivated&);
    void OnBoosterUsed(const Tovask::Events::Level_InLevelBoosterUsed&);
    void OnPowerupTapped(const Tovask::Events::Level_PowerupTapped&);
    void OnComboActivated(const Tovask::Events::Level_PowerupsComboActivated&);
    void OnGoalCompleted(const Tovask::Events::Level_GoalCompleted&) { OnWinMoment(); }
    void OnSublevelCompleted(const Tovask::Events::Level_SublevelCompleted&) { OnWinMoment(); }
    void OnWinMoment();
    void OnLevelCompleted(const Tovask::Events::Level_Completed& completed);
    void OnExtraMovesAdded(const Tovask::Events::Level_ExtraMovesAdded&);
    void OnQuietEvent() { Heard(); }
    void OnLevelStarted(const Tovask::Events::Level_Started&) { OnQuietEvent(); }
    void OnStartMove(const Tovask::Events::Start_Move&) { OnQuietEvent(); }
    void OnFinishMove(const Tovask::Events::Finish_Move&) { OnQuietEvent(); }

    Engine::Ref<Engine::SkeletonAnimation> skeleton_;
    Engine::Ref<Engine::GameObject> stick_;
    Engine::Ref<Engine::GameObject> extraParticlesStick_;
    const Match::MovesCounter* moves_ = nullptr;
    std::vector<std::string> normalIdles_;
    std::vector<std::string> confusedIdles_;
    std::unordered_set<std::string> disableStickAnimNames_;
    double lastEventTime_ = 0;
    State state_ = State::IDLE;
    bool listensToCompletes_ = false;
    // One per event she reacts to, in the order she subscribed.
    std::vector<Quenzal::Events::Subscription> subscriptions_;
};

}  // namespace Velmoran::Game::Character
