/*
 * Ties a window's close callback to a waiting routine through one shared flag; callback and
 * routine each hold it, so both may outlive the WindowClose.
 */
#include "state/links/WindowClose.h"

#include <utility>

namespace Velmoran::State {

std::function<void()> WindowClose::Callback(std::function<void()> then) const {
    return [closed = closed_, then = std::move(then)] {
        *closed = true;
        if (then) then();
    };
}

Engine::Routine WindowClose::Wait(std::shared_ptr<Engine::CustomWait> request) const {
    const std::shared_ptr<bool> closed = closed_;
    while (!*closed && request && request->KeepWaiting()) co_await Engine::NextFrame{};
}

}  // namespace Velmoran::State
