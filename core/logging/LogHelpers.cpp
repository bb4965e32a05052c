/*
 * Builds slash-separated scene paths by walking parent links from the object up to the root.
 */
#include "core/logging/LogHelpers.h"

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace Tovask::Helpers::LogHelpers {

std::string GetFullHierarchyPath(const Engine::GameObject* object) {
    std::string path;
    for (const Engine::GameObject* o = object; o; o = o->Parent()) path.insert(0, "/" + o->Name());
    return path;
}

std::string GetFullHierarchyPath(const Engine::Component* component) {
    // A null or destroyed component becomes a null object, so the walk yields "".
    return GetFullHierarchyPath(component && !component->IsDestroyed() ? &component->Object() : nullptr);
}

}  // namespace Tovask::Helpers::LogHelpers
