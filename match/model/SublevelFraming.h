#pragma once
#include <optional>
#include <vector>

#include "match/model/Field.h"
#include "match/model/IntRect.h"
#include "match/model/Timings.h"
#include "platform/Vector.h"

namespace Velmoran::Game::Match {

// One move of the board object to frame a rectangle: where it ends and
// how long it takes (0: at once).
struct FocusMove {
    IntRect Rect;
    Engine::Vec2 Target;
    float Duration = 0.0f;
    friend bool operator==(const FocusMove&, const FocusMove&) = default;
};

// Where the board object stands so that a rectangle of its frame is centred
// where the whole board stood when the level began (`fieldCenter`). Only
// the current sublevel is framed; the view moves the board and keeps the
// items' springs off while it moves.
namespace SublevelFraming {

// The board position that puts the rectangle's centre at `fieldCenter`;
// the rectangle is taken as it is (a negative size is not normalised).
Engine::Vec2 GetOffsetForFocusOnRect(const Field& field, const IntRect& rect, Engine::Vec2 fieldCenter);

// The board's place at level start: on the last sublevel when the level
// previews its sublevels (and has more than one), else on the current one.
FocusMove StartFocus(const Field& field, Engine::Vec2 fieldCenter, bool showAllSublevels);

// The animated move onto sublevel `index` of a sublevel switch; none for
// an index past the last sublevel.
std::optional<FocusMove> FocusOnSublevel(const Field& field, int index, Engine::Vec2 fieldCenter,
                                         const Timings& timings);

// The start preview, played one after another: from the last sublevel
// (framed already, so the view rests there) back to the first. Empty
// unless the level previews its sublevels and has more than one.
std::vector<FocusMove> Preview(const Field& field, Engine::Vec2 fieldCenter, bool showAllSublevels,
                               const Timings& timings);

}  // namespace SublevelFraming
}  // namespace Velmoran::Game::Match
