#pragma once

namespace Velmoran::State {

// The scene kinds the starters announce; the scenes controller names this
// type as its nested SceneTypes.
enum class SceneTypes {
    GameStarter = 0,
    Match = 1,
    LevelEditor = 2,
    Map = 3,
    FirstMap = 4,
    Loading = 5,
};

}  // namespace Velmoran::State
