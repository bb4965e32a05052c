#pragma once

#include "match/rules/blockers/CellBlocker.h"

namespace Velmoran::Game::Match {

// Hears the cell blockers that join the board, break or are touched, at the
// moment the blocker manager records it.
class IBlockerListener {
public:
    virtual ~IBlockerListener() = default;

    virtual void OnSpawned(const CellBlocker& blocker) = 0;
    virtual void OnBroken(const CellBlocker& blocker) = 0;
    virtual void OnTouched(const CellBlocker& blocker) = 0;
};

}  // namespace Velmoran::Game::Match
