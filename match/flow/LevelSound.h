#pragma once

namespace Velmoran::Game::Match {

// The sounds the move loop plays, numbered as the game's sound events so a
// view can hand them on unchanged: the sound of every match and the nine
// match voices.
enum class LevelSound {
    Unknown = 0,
    Merge = 13,
    OpenEyes_1 = 16,
    OpenEyes_2 = 17,
    OpenEyes_3 = 18,
    OpenEyes_4 = 19,
    OpenEyes_5 = 20,
    OpenEyes_6 = 21,
    OpenEyes_7 = 22,
    OpenEyes_8 = 23,
    OpenEyes_9 = 24,
};

}  // namespace Velmoran::Game::Match
