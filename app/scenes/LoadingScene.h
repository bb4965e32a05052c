#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace Velmoran::UI {

// The loading scene ("LoadingScreen") between two scenes: it precaches the
// level being entered, loads the target scene beside itself, stays at least
// one second in a release build (one frame in a development build),
// announces Loading_Finished and unloads itself. Reached without the game
// state (the process started here), it sends the player to the entry scene.
class LoadingScene : public Engine::Component {
protected:
    void OnBegin() override;

private:
    Engine::Routine LoadProgress(std::string sceneName);
    static Engine::Routine Timer();
};

}  // namespace Velmoran::UI
