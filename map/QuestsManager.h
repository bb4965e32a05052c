#pragma once
#include <vector>

#include "map/QuestHolder.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Map {

// The quest views of the map, one per quest of the current map in the
// definitions' order.
class QuestsManager : public Engine::Component {
public:
    // Set in the scene.
    std::vector<Engine::Ref<QuestHolder>> questHolders;

    // Binds every view; a count that differs from the map's quests raises std::runtime_error.
    void Setup();
    // Step of the map's start-up chain: the quests whose rule came true
    // appear, each view in turn.
    Engine::Routine UpdateState();
};

}  // namespace Velmoran::Game::Map
