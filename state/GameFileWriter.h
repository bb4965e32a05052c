#pragma once
#include "state/SaveWriter.h"
#include "state/links/OutletBinding.h"

namespace Velmoran::State {

// The game's one writer of files, made by the game's root as soon as the
// runtime runs and kept until just before it ends. The preferences (the
// consent among them) and the store's receipt key reach the disk on its
// thread from the first frame on, before any game state exists; a game state
// made meanwhile writes its saves on it too (Outlet<SaveWriter>), so the
// main thread never waits for the disk, and a consent given is on its way to
// the disk at once, not held back for a game state.
//
//   GameFileWriter files;                       // after the runtime
//   GameStore store(sells, files.Writer());
class GameFileWriter {
public:
    GameFileWriter();
    // Takes the preferences back, waits for every write handed over and logs
    // the failures no game state took in.
    ~GameFileWriter();
    GameFileWriter(const GameFileWriter&) = delete;
    GameFileWriter& operator=(const GameFileWriter&) = delete;

    Quenzal::State::SaveWriter& Writer() { return writer_; }

private:
    Quenzal::State::SaveWriter writer_;
    OutletBinding<Quenzal::State::SaveWriter> binding_{writer_};
};

}  // namespace Velmoran::State
