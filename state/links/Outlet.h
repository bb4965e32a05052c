#pragma once
#include "platform/Debug.h"
#include "platform/TypeName.h"

namespace Velmoran::State {

// The one implementation of I that is bound (analytics, local notifications,
// windows, the running level's scene), or null while none is. Lower rooms
// declare the interface and call through this slot; the game binds it:
//
//   if (IAnalytics* analytics = Outlet<IAnalytics>::Get()) analytics->GoldFlow(50, "win");
//
// A caller that finds no implementation does nothing. A second
// implementation while the first is still bound is a wiring fault: it is
// logged and refused, and the first one stays.
template <class I>
class Outlet {
public:
    static I* Get() { return current_; }
    // Null takes the implementation away again (at shutdown, and between tests).
    static void Set(I* implementation) {
        if (current_ != nullptr && implementation != nullptr && implementation != current_) {
            Engine::Debug::LogError("Outlet " + Engine::TypeName<I>() +
                                    ": an implementation is bound already, the second one is refused");
            return;
        }
        current_ = implementation;
    }

private:
    inline static I* current_ = nullptr;
};

}  // namespace Velmoran::State
