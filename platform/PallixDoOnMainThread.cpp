/*
 * Finds or creates the dispatcher component and forwards actions to the queue of the runtime it
 * was made in.
 */
#include "platform/PallixDoOnMainThread.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"

namespace Pallix {

PallixDoOnMainThread& PallixDoOnMainThread::Ensure() {
    if (auto* found = Engine::FindFirstOfType<PallixDoOnMainThread>()) return *found;
    const auto holder = Engine::GameObject::Create("[PallixDoOnMainThread]");
    holder->DontDestroyOnLoad();
    auto& dispatcher = holder->AddComponent<PallixDoOnMainThread>();
    // Ensure sets this before returning, because Add dereferences it without a check.
    dispatcher.runtime_ = &Engine::Runtime::Current();
    return dispatcher;
}

void PallixDoOnMainThread::Add(std::function<void()> action) {
    // An empty function is dropped here, since calling it later would throw.
    if (action) runtime_->PostToMainThread(std::move(action));
}

}  // namespace Pallix
