#pragma once
#include "map/DialogueHolder.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

class MapHolder;

// The story dialogue panel over the map, under the windows: a dimming that
// takes every tap, the two portraits, the phrase with its next button and
// the skip button; and on the map's root what the shipped dialogues set off
// once shown. `buttonElements` hides while a dialogue plays.
DialogueHolder& AddDialoguePanel(MapHolder& map, Engine::GameObject& buttonElements);

}  // namespace Velmoran::Game::Map
