#pragma once

namespace Velmoran::State {

// The one implementation of I that a layer above the game state has set up
// (analytics, local notifications, windows), or null while none is. Those
// services are process-wide singletons themselves, so the state controllers
// reach them through this one slot per interface rather than by holding them:
//
//   if (IAnalytics* analytics = Outlet<IAnalytics>::Get()) analytics->GoldFlow(50, "win");
//
// A caller that finds no implementation does nothing.
template <class I>
class Outlet {
public:
    static I* Get() { return current_; }
    // Null takes the implementation away again (at shutdown, and between tests).
    static void Set(I* implementation) { current_ = implementation; }

private:
    inline static I* current_ = nullptr;
};

}  // namespace Velmoran::State
