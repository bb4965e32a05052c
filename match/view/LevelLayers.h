#pragma once

// The sorting orders of the level's screen canvases, bottom to top. All stay
// below the game windows' dimming (a window at order 10 dims at 9), so a
// window opened over the level darkens and covers every part of it.
namespace Velmoran::Game::Match::LevelLayers {

inline constexpr int Touches = 0;         // the screen-wide touch surface of the board
inline constexpr int Screen = 4;          // the top panel, the banners, the pause button
inline constexpr int Widgets = 5;         // the booster buttons, the pet owl, the win-streak dial
inline constexpr int BoosterOverlay = 6;  // an armed booster's dark overlay and its tip
inline constexpr int Praise = 7;          // the praise pop-ups over the board
inline constexpr int TutorialPanels = 8;  // the tutorial's step panels

}  // namespace Velmoran::Game::Match::LevelLayers
