#pragma once
#include <functional>
#include <memory>

#include "platform/Routine.h"

namespace Velmoran::State {

// The close of a window a controller asks for through a window port: its
// callback goes with the request, and Wait lasts until the callback ran or
// the request came to nothing (the window never opened).
//   WindowClose close;
//   const auto request = windows->ShowSaleOffer(offer, close.Callback());
//   co_await close.Wait(request);
//   if (!close.Ran()) ...  // never shown
class WindowClose {
public:
    // Notes the close, then runs `then`; it may run after the routine has ended.
    std::function<void()> Callback(std::function<void()> then = {}) const;
    Engine::Routine Wait(std::shared_ptr<Engine::CustomWait> request) const;
    bool Ran() const { return *closed_; }

private:
    std::shared_ptr<bool> closed_ = std::make_shared<bool>(false);
};

}  // namespace Velmoran::State
