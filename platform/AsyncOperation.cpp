#include "platform/AsyncOperation.h"

#include <utility>

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (done_) {
        callback();
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1;
    // A callback may add another one; that one runs at once, since done_ is set.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) callback();
}

}  // namespace Engine
