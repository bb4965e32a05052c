#pragma once
#include <map>
#include <utility>

#include "match/model/Field.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// The board's cell tiles: one per cell, a checkerboard plate with the
// outline's borders and corners where the board ends, carrying the cell's
// hint glow and impact flash.
class FieldCellsBuilder {
public:
    using PositionInfo = State::Common::PositionInfo;

    struct Tile {
        Engine::Ref<Engine::GameObject> object;
        Engine::Ref<Engine::SpriteRenderer> hint;
        Engine::Ref<Engine::SpriteRenderer> impact;
    };

    // One tile per cell of the field, under `board`.
    void Build(const Field& field, Engine::GameObject& board);

    const std::map<std::pair<int, int>, Tile>& Cells() const { return cells_; }
    bool TryGetCellBkgr(PositionInfo pos, Tile& tile) const;

    void ShowHint(PositionInfo pos, bool on);
    // Flashes the tile's impact effect; nothing where there is no tile.
    void ShowImpactFx(PositionInfo pos);

private:
    std::map<std::pair<int, int>, Tile> cells_;
};

}  // namespace Velmoran::Game::Match
