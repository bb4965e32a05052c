#pragma once
#include <stdexcept>
#include <string>

#include "core/logging/Log.h"
#include "platform/Promise.h"

namespace Quenzal::Utils {

// Made at the start of a routine that owes a promise its outcome: when the
// routine ends with the promise still pending (it gave up, was stopped, lost
// its host, or a step threw), the promise is rejected with `message`, logged
// as a download error, so no waiter is left hanging.
template <class T>
class SettleGuard {
public:
    SettleGuard(Engine::Promise<T> promise, std::string message)
        : promise_(std::move(promise)), message_(std::move(message)) {}
    SettleGuard(const SettleGuard&) = delete;
    SettleGuard& operator=(const SettleGuard&) = delete;
    ~SettleGuard() {
        if (!promise_.IsPending()) return;
        Log::TraceError(LogTag::Download, message_);
        promise_.Reject(std::make_exception_ptr(std::runtime_error(message_)));
    }

private:
    Engine::Promise<T> promise_;
    std::string message_;
};

}  // namespace Quenzal::Utils
