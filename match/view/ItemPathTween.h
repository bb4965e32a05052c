#pragma once
#include <functional>

#include "match/model/Field.h"
#include "match/model/ItemPath.h"
#include "match/view/ItemView.h"
#include "platform/tween/Sequence.h"

namespace Velmoran::Game::Match {

// The tween sequence that plays one item's recorded path: each step starts
// where the last ended, (DelayPoints + i) step durations after the start
// delay; a portal step moves to the portal's far edge while shrinking to 0.2,
// jumps to the exit's near edge and grows back while moving on; an item not
// yet fully shown fades in over half a step when its first step starts.
// Positions are in the board object's space.
class ItemPathTween {
public:
    // Where a position of the path lies: a cell's centre, or a spawn point's.
    static Engine::Vec2 PositionOf(const Field& field, State::Common::PositionInfo pos);
    // Where a portal step leaves its cell and enters the next.
    static Engine::Vec2 PortalIn(const Field& field, const PathStep& step);
    static Engine::Vec2 PortalOut(const Field& field, const PathStep& step);

    // `onPortal(from, to)` flashes the portal views of a pass between two cells; `path` is read at once.
    static Engine::SequenceHandle Build(ItemView& item, const Field& field, const ItemPath& path, float stepDuration,
                                        std::function<void(Engine::Vec2, Engine::Vec2)> onPortal);
};

}  // namespace Velmoran::Game::Match
