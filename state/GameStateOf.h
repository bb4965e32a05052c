#pragma once
#include <memory>
#include <stdexcept>

#include "platform/TypeName.h"
#include "state/GameState.h"

namespace Quenzal::State {

// The typed container: one per T, created once by TryCreate and kept for the
// rest of the process.
template <class T>
class GameStateOf : public GameState {
public:
    GameStateOf() {
        if (instanceT_) {
            throw std::logic_error("GameState<" + Engine::TypeName<T>() + ">. Instance already created!");
        }
        instanceT_ = this;
    }
    ~GameStateOf() override {
        if (instanceT_ == this) instanceT_ = nullptr;
    }

    static T* InstanceT() { return static_cast<T*>(instanceT_); }

    // Creates and loads the container unless it exists.
    static void TryCreate() {
        if (instanceT_) return;
        owned_ = std::make_unique<T>();
        owned_->Reload(false);
    }
    // Ends the container made by TryCreate (at shutdown, and between tests),
    // writing first what a failed save left unsaved.
    static void Destroy() {
        if (owned_) owned_->SaveUnsaved();
        owned_.reset();
    }

private:
    // Kept as the base type: the container is not yet a T while this base
    // constructor runs.
    inline static GameStateOf* instanceT_ = nullptr;
    inline static std::unique_ptr<T> owned_;
};

}  // namespace Quenzal::State
