#pragma once

namespace Velmoran {

// The running level as the road's automatic player drives it; the game
// binds the level scene's implementation (State::Outlet<ILevelAutoPlay>)
// while it is loaded.
class ILevelAutoPlay {
public:
    virtual ~ILevelAutoPlay() = default;
    // The board waits for the player's next move.
    virtual bool IsWaitingForMove() const = 0;
    // Makes the first possible move the board offers; false when it has none.
    virtual bool PlayFirstPossibleMove() = 0;
};

}  // namespace Velmoran
