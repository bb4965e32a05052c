#pragma once
#include <string>

#include "common/SceneTypes.h"

namespace Velmoran::State {
struct TaskInfo;
}

// Scene start-up and scene changes, the map's story (update chain, dialogues,
// tasks, zones), the cloud-save choice and the social login.
namespace Tovask::Events {

// Published by the starter of a scene, of its own scene kind.
struct OnStart {
    const Velmoran::State::SceneTypes sceneType;
};

// First phase of a starter's first frame.
struct OnPostStart {
    const Velmoran::State::SceneTypes sceneType;
};

// Second phase of the same frame, after the starter's own post-start work.
struct OnPostStart2 {
    const Velmoran::State::SceneTypes sceneType;
};

// A scene change through the loading scene (or the title scene's start) is done.
struct Loading_Finished {};

// A run of the map's update chain has ended; the map is ready.
struct OnMapInited {};

struct OnDialogueStart {
    const std::string id;
};

// The dialogue has finished and is already recorded as shown.
struct OnDialogueShown {
    const std::string id;
};

// Tasks are carried by reference: the definitions own them, and nobody
// changes them once loaded.
struct OnShowNewTask {
    const Velmoran::State::TaskInfo& taskInfo;
};

struct OnTaskComplete {
    const Velmoran::State::TaskInfo& taskInfo;
};

struct OnTaskAnimationComplete {
    const Velmoran::State::TaskInfo& taskInfo;
};

// A zone came alive (which one is not carried).
struct OnZoneRevive {};

struct ReInitServerTime {};

// The downloaded save replaced the local one and the game state was rebuilt.
struct ResolveSaveConflicts_UsingRemoteSave {};

struct Social_FB_Init {};
struct Social_LoginDone {};
struct Social_LoginFailed {};
struct Social_Logout {};

}  // namespace Tovask::Events
