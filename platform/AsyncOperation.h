#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Progress of an asynchronous scene or resource load. It completes on a later
// frame, never inside the call that started it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool IsDone() const { return done_; }
    // 0..1. A scene load whose activation is held back stops at 0.9.
    float Progress() const { return progress_; }
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }
    // Runs once on completion (at once when already done).
    void OnCompleted(std::function<void()> callback);

protected:
    friend class SceneRegistry;
    friend class Runtime;
    void SetProgress(float p) { progress_ = p; }
    void Complete();

private:
    bool done_ = false;
    float progress_ = 0;
    bool allowActivation_ = true;
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace Engine
