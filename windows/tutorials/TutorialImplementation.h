#pragma once
#include <string>

#include "platform/Component.h"

// Base of the overlay tutorials of the map and of the start-level window:
// one tutorial of the state machine, begun by its owner, which it moves on
// or forgets alone, whatever else runs.
class TutorialImplementation : public Engine::Component {
public:
    virtual const std::string& TutorId() const = 0;

    // Begins the tutorial, saved as finished once its last step passes.
    bool TryStartMapTutorial();
    bool IsTutorDone() const;
    // Sends "skip" while this tutorial is the one running.
    void SkipTutorial();

protected:
    // A tutorial of its own still running stops unsaved, to be offered again.
    void LeaveUnfinished();
    void OnRemoved() override { LeaveUnfinished(); }

private:
    bool IsRunning() const;

    bool started_ = false;
};
