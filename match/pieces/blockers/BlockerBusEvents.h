#pragma once

#include "match/rules/blockers/IBlockerListener.h"

namespace Velmoran::Game::Match {

// Announces on the event bus every cell blocker that joins the board, breaks
// or is touched.
class BlockerBusEvents final : public IBlockerListener {
public:
    void OnSpawned(const CellBlocker& blocker) override;
    void OnBroken(const CellBlocker& blocker) override;
    void OnTouched(const CellBlocker& blocker) override;
};

}  // namespace Velmoran::Game::Match
