#pragma once
#include <string>
#include <vector>

#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// What the board view draws of one cell blocker: its kind's id, the
// rectangle it lies on (anchored at its lower left cell), how many layers
// are left of it, and whether it lies over the items or under them.
struct CellBlockerLook {
    std::string Id;
    State::Common::PositionInfo Pos;
    int Width = 1;
    int Height = 1;
    int Layers = 1;
    bool OverItems = true;
    bool JoinsNeighbours = false;  // drawn joined to the same kind next door (jelly)
    bool HiddenPicture = false;    // a picture drawn blurred where a locker covers it (bear)
    float ReactsFrom = 0;          // the push from which it plays its reaction to a force wave; 0: none

    friend bool operator==(const CellBlockerLook&, const CellBlockerLook&) = default;
};

// The board's cell blockers as the view sees them; the level's blocker
// manager answers. A blocker that has broken, or is hidden inside another,
// is not listed.
class ICellBlockerLooks {
public:
    virtual ~ICellBlockerLooks() = default;
    // `result` is cleared first; whole-board order.
    virtual void Collect(std::vector<CellBlockerLook>& result) const = 0;
    // A blocker whose definition locks its cell lies at `pos`.
    virtual bool HasCellLocker(State::Common::PositionInfo pos) const = 0;
};

}  // namespace Velmoran::Game::Match
