#pragma once
#include <stdexcept>
#include <string>

#include "platform/TypeName.h"
#include "state/IStateController.h"

namespace Quenzal::State {

// Base of every concrete controller T: one live controller per type, reached
// only through Instance() (never keep the pointer across a rebuild of the
// game state: the rebuild replaces every controller).
template <class T>
class StateController : public IStateController {
public:
    explicit StateController(GameState& owner) : IStateController(owner) {
        if (instance_) {
            throw std::logic_error("StateController<" + Engine::TypeName<T>() +
                                   ">. Instance already created!");
        }
        instance_ = this;
    }
    ~StateController() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The live controller of type T, or null before the game state exists.
    static T* Instance() { return static_cast<T*>(instance_); }

    const std::string& debugName() override {
        if (debugName_.empty()) debugName_ = Engine::TypeName<T>();
        return debugName_;
    }

    // Controllers that override Reset call this base first.
    void Reset() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    // Kept as the base type: the controller is not yet a T while this base
    // constructor runs.
    inline static StateController* instance_ = nullptr;
    std::string debugName_;
};

}  // namespace Quenzal::State
