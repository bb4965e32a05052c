#pragma once
#include <string>
#include <string_view>

namespace Velmoran::Game::Match {

// The sprite of a blocker drawn with its layers: "blocker/ice 2" for the two
// layers of "cell_ice_2"; one layer shows the name alone ("blocker/bubble").
// The kind's "cell_" or "item_" prefix and a layer's own number are left
// out, so the name stays short.
std::string BlockerSprite(std::string_view id, int layers = 1);

}  // namespace Velmoran::Game::Match
