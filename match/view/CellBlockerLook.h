#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/PositionInfo.h"
#include "match/model/FieldItem.h"

namespace Velmoran::Game::Match {

// How a cell blocker's picture goes when it breaks: pops (swells and
// fades), bursts (a candy swells, then goes), empties (a chest fades out),
// is scrubbed off (dirt, half a second after its touch), melts (jelly,
// shrinking away), blows off (a leaf drifting up and turning) or comes
// clear (a hidden picture shows whole before it flies into the goals).
enum class BlockerBreak { Pop, Burst, Empty, Scrub, Melt, BlowOff, ComeClear };
// What a touch on a closed cell makes it do.
enum class MissTapReaction { None, Shake, Deny };

// The edge and corner pieces of a yarn cell, one bit each from the lowest:
// the top, bottom, right and left borders, then the inner corners top
// right, top left, bottom right and bottom left, then the outer corners in
// the same order.
inline constexpr int YarnPieceCount = 12;

// How a blocker riding an item goes when it breaks: fades (bubble, button,
// yarn ball), unties (a tied yarn ball's tie fades, the ball stays),
// breaks out (an animal cracks its ice, then jumps half a cell up), or
// plays nothing (a cake, which rides to its exit).
enum class ItemBlockerBreak { None, Fade, Untie, BreakOut };

// What the board view draws of one cell blocker: its kind's id, the
// rectangle it lies on (anchored at its lower left cell), how many layers
// are left of it, whether it lies over the items or under them, and what
// the model has it play: its shakes and miss taps so far, its break once
// it has been touched, a chest's shade, a yarn's pieces and growing-in.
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
    BlockerBreak Break = BlockerBreak::Pop;
    MissTapReaction MissTap = MissTapReaction::None;
    bool Breaking = false;         // touched for the last time: its break plays
    float BreakSeconds = 0;        // how long its break plays
    int Shakes = 0;                // candy and chest
    int MissTaps = 0;
    float CandiesShade = 0;        // chest: the shade over the candies inside
    bool IsYarn = false;
    uint16_t YarnPieces = 0;       // yarn: the pieces shown
    bool Appeared = true;          // yarn: grown in

    friend bool operator==(const CellBlockerLook&, const CellBlockerLook&) = default;
};

// The board's blockers as the view sees them; the level's blocker manager
// answers. A blocker that has broken, or is hidden inside another,
// is not listed.
class ICellBlockerLooks {
public:
    virtual ~ICellBlockerLooks() = default;
    // `result` is cleared first; whole-board order.
    virtual void Collect(std::vector<CellBlockerLook>& result) const = 0;
    // A blocker whose definition locks its cell lies at `pos`.
    virtual bool HasCellLocker(State::Common::PositionInfo pos) const = 0;
    // How the blocker riding `item` breaks; None without one, and for a
    // reading of cell blockers alone.
    virtual ItemBlockerBreak ItemBreakOf(const FieldItem& /*item*/) const { return ItemBlockerBreak::None; }
};

}  // namespace Velmoran::Game::Match
