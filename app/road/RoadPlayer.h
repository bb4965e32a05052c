#pragma once
#include <functional>
#include <string>

#include "events/Subscription.h"
#include "events/records/LevelEvents.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace Velmoran {

// Plays the road of one level by itself: accepts the consent, presses play
// on the title, starts the map's active level (or the one asked for), plays it with the level's
// automatic player (first possible move) until it ends, and comes back to
// the map; then quits. Each step prints one line:
//
//   road step=finish scene=Match level=level_001_01 result=won lives=5 stars=1 balance=130
//
// A step that does not come within its time ends the road as failed.
class RoadPlayer : public Engine::Component {
public:
    // Game seconds a step may take.
    static constexpr float STEP_TIMEOUT = 120.0f;
    // Game seconds the level's end may take to leave the level scene before
    // the road sends the player to the map itself.
    static constexpr float RETURN_TIMEOUT = 10.0f;

    // Where the lines go; standard output unless set.
    std::function<void(const std::string&)> print;
    // The level to play; the map's active one when empty.
    std::string levelId;

    bool IsDone() const { return done_; }
    bool Succeeded() const { return succeeded_; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRemoved() override;

private:
    Engine::Routine Play();
    // Waits until `condition` holds (`met`) or the timeout passes; a timeout
    // ends the road as failed unless `what` is empty.
    Engine::Routine WaitFor(std::function<bool()> condition, std::string what, float timeout, bool& met);
    void Step(const std::string& step);
    void Fail(const std::string& why);
    void OnLevelWin(const Tovask::Events::Level_Win& e);

    std::string level_;
    std::string result_ = "-";
    bool won_ = false;
    bool done_ = false;
    bool succeeded_ = false;
    Quenzal::Events::Subscription levelWin_;
};

}  // namespace Velmoran
