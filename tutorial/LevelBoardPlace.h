#pragma once
#include <optional>

#include "match/flow/LevelStarter.h"
#include "match/model/Field.h"
#include "platform/Vector.h"
#include "platform/render/Rect.h"

namespace Velmoran::Game::Tutorial {

// Where the running level's board lies in the world: its cells and the
// position of the board's object, which moves as the board is framed (the
// world's origin for a board that is not drawn).
struct LevelBoardPlace {
    const Match::Field* field = nullptr;
    Engine::Vec2 origin{};

    // None without a level and its board.
    static std::optional<LevelBoardPlace> Find(Match::LevelStarter* level);

    Engine::Vec2 CellCentre(State::Common::PositionInfo pos) const { return field->GetCellWorldPos(pos, origin); }
    // A square of side CellSize centred on the cell.
    Engine::Rect CellRect(State::Common::PositionInfo pos) const;
};

}  // namespace Velmoran::Game::Tutorial
