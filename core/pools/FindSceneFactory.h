#pragma once
#include <string>

#include "platform/Debug.h"
#include "platform/TypeName.h"

namespace Tovask::CommonCore {

// The scene's factory behind the class-level factory operations. The lookup
// never makes one: when the loaded scenes hold no concrete factory the
// operation reports it and does nothing.
template <class TSingleton, class TProduct>
auto* FindSceneFactory() {
    auto* factory = TSingleton::Instance();
    if (!factory) Engine::Debug::LogError("No factory of " + Engine::TypeName<TProduct>() + " in the loaded scenes");
    return factory;
}

}  // namespace Tovask::CommonCore
