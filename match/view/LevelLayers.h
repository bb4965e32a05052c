#pragma once

// The sorting orders of the level's screen canvases, bottom to top. All stay
// below the game windows' dimming (a window at order 10 dims at 9), so a
// window opened over the level darkens and covers every part of it.
namespace Velmoran::Game::Match::LevelLayers {

inline constexpr int Touches = 0;         // the screen-wide touch surface of the board
inline constexpr int Screen = 5;          // the top panel, the banners, the pause button
inline constexpr int Widgets = 6;         // the booster buttons, the pet owl, the win-streak dial
inline constexpr int BoosterOverlay = 7;  // an armed booster's dark overlay and its tip
inline constexpr int Praise = 8;          // the praise pop-ups over the board

}  // namespace Velmoran::Game::Match::LevelLayers
