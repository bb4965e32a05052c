#include "platform/PallixDoOnMainThread.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace Pallix {

PallixDoOnMainThread& PallixDoOnMainThread::Ensure() {
    if (auto* found = Engine::FindFirstOfType<PallixDoOnMainThread>()) return *found;
    const auto holder = Engine::GameObject::Create("[PallixDoOnMainThread]");
    holder->DontDestroyOnLoad();
    return holder->AddComponent<PallixDoOnMainThread>();
}

void PallixDoOnMainThread::Add(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

void PallixDoOnMainThread::OnUpdate() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(mutex_);
        actions.swap(pending_);
    }
    for (auto& action : actions)
        if (action) action();
}

}  // namespace Pallix
