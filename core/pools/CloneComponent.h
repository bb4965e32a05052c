#pragma once
#include <cstddef>

#include "platform/GameObject.h"

namespace Tovask::CommonCore {

// Copies the object carrying `original` (with its subtree) under `parent`, or
// to the top of the active scene, and returns the copy's counterpart of
// `original`: the component of the same type at the same place among its
// object's components. Null, and no copy left behind, when that component
// could not be copied.
template <class T>
T* CloneComponent(const T& original, Engine::GameObject* parent = nullptr) {
    const auto siblings = original.Object().template GetComponents<T>();
    std::size_t index = 0;
    while (index < siblings.size() && siblings[index] != &original) ++index;

    auto copy = Engine::Instantiate(original.Object(), parent);
    const auto copies = copy->template GetComponents<T>();
    if (index < siblings.size() && copies.size() == siblings.size()) return copies[index];
    Engine::Destroy(*copy);
    return nullptr;
}

}  // namespace Tovask::CommonCore
