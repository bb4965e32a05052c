#pragma once
#include "match/model/Timings.h"
#include "match/rules/blockers/BlockerManager.h"
#include "platform/Random.h"

namespace Velmoran::Game::Match {

// A touched cell blocker reacts and breaks: one touch breaks one layer. Its
// break animation runs for the length the timing profile gives its kind
// (with the drawn pre-delay of jelly and leaf, the drawn length of candy),
// so every break ends whatever is drawn. A second touch while the animation
// runs starts no second one.
void TouchCellBlocker(BlockerManager& manager, CellBlocker& blocker, const Timings& timings,
                      Engine::RandomStream& random);

// How long an item blocker's break takes: the animal breaks out and jumps,
// the button first waits a drawn moment (a draw of no more than a frame is
// not waited), the bubble and the yarn balls fade; the cake ends at once.
float ItemBlockerBreakDuration(ItemBlockerType kind, const Timings& timings, Engine::RandomStream& random);

}  // namespace Velmoran::Game::Match
