#pragma once
#include "match/model/Field.h"
#include "match/model/ItemHandle.h"
#include "common/PositionInfo.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match {

// What the direction arrows show. Each call starts its effect and returns.
class IDirectionsView {
public:
    virtual ~IDirectionsView() = default;

    // An arrow along its gravity on every cell of the board, an exit mark
    // on every exit cell and an entry arrow on every spawn position that is a cell.
    virtual void BuildArrows(const Field& field) = 0;
    virtual void SetSpawnsVisible(bool visible) = 0;
    virtual void SetDestinationsVisible(bool visible) = 0;
    virtual void PlayArrow(State::Common::PositionInfo pos) = 0;
    // A colour item bobs along its fall, pushed at once.
    virtual void PushItemAlongFall(ItemHandle item, Direction gravity) = 0;
};

}  // namespace Velmoran::Game::Match
