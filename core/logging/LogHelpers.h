#pragma once
#include <string>

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Tovask::Helpers::LogHelpers {

// The path of a scene object for log messages: "/A/B" for an object B under
// the top-level object A; "" for none.
std::string GetFullHierarchyPath(const Engine::GameObject* object);
std::string GetFullHierarchyPath(const Engine::Component* component);

}  // namespace Tovask::Helpers::LogHelpers
