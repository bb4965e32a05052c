#pragma once
#include <utility>
#include <vector>

#include "common/PositionInfo.h"
#include "state/defs/field/LevelFieldInfo.h"

namespace Velmoran::Game::Match {

// Which of a cell's eight neighbours are cells of the field.
struct CellNeighborsData {
    bool Top = false, Bot = false, Left = false, Right = false;
    bool TopLeft = false, BotLeft = false, TopRight = false, BotRight = false;
};

// Every cell of the definition with its neighbours, in definition order.
std::vector<std::pair<State::Common::PositionInfo, CellNeighborsData>> GetAllNeighborsData(
    const State::LevelFieldInfo& info);

}  // namespace Velmoran::Game::Match
