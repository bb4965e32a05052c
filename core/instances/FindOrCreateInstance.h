#pragma once
#include <string>
#include <type_traits>

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/TypeName.h"

namespace Tovask::CommonCore {

// The lookup behind the single instances that make themselves on demand: an
// active component of type T in the loaded scenes, or else a new object
// "[TypeName]" holding a new T. An abstract T cannot be made, so for it the
// result is null and the caller decides how to report the absence.
template <class T>
T* FindOrCreateInstance(bool survivesSceneLoads) {
    if (T* found = Engine::FindFirstOfType<T>()) return found;
    if constexpr (std::is_default_constructible_v<T>) {
        auto object = Engine::GameObject::Create("[" + Engine::TypeName<T>() + "]");
        if (survivesSceneLoads) object->DontDestroyOnLoad();
        return &object->template AddComponent<T>();
    } else {
        return nullptr;
    }
}

}  // namespace Tovask::CommonCore
