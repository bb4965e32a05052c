#pragma once

namespace Velmoran::State {

// The running level's goals as the level controller reads them into a result;
// the game binds the level scene's implementation (Outlet<ILevelGoals>)
// while it is loaded.
class ILevelGoals {
public:
    virtual ~ILevelGoals() = default;
    // The overall goal progress, 0 to 1.
    virtual float GetTotalPercentage() const = 0;
};

}  // namespace Velmoran::State
