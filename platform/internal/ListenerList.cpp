/*
 * One atomic counter, starting at 1, serves callers on any thread.
 */
#include "platform/internal/ListenerList.h"

#include <atomic>

namespace Engine {

int NextListenerToken() {
    static std::atomic<int> next{1};
    return next++;
}

}  // namespace Engine
