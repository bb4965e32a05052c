#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/Component.h"
#include "platform/Connection.h"

namespace Engine {

class Scene;
class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Scenes are built by registered C++ builder functions (there is no editor).
// A builder creates the scene's objects with GameObject::Create; every object
// of the scene is created and enabled before any of them runs OnBegin.
//
// Loads take effect in the scene phase of a later frame, never inside the
// calling stack, so the scene-loaded notification is always sent from the
// frame loop. A single load destroys every object not marked to survive scene
// loads before the notification is sent.
namespace SceneManager {

using Builder = std::function<void(Scene&)>;
void Register(std::string name, int buildIndex, Builder builder);
bool IsRegistered(const std::string& name);
std::string NameOfBuildIndex(int buildIndex);  // "" when none

// An unknown name is logged as an engine error and returns null. The load
// happens in the next frame's scene phase. Queued operations run in request
// order: one that waits holds back those after it.
std::shared_ptr<AsyncOperation> LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
// As LoadScene, over at least two frames: the first scene phase brings the
// progress to 0.9; a later one, with activation allowed, builds the scene.
// With activation held back it stays at 0.9 until SetAllowActivation(true).
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
// Destroys the scene's objects in the next scene phase. A scene that is not
// loaded, or the only loaded one, is an engine error and returns null.
std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

Scene* ActiveScene();
void SetActiveScene(Scene& scene);
Scene* GetSceneByName(const std::string& name);
std::vector<Scene*> LoadedScenes();

// Notification after every completed load, from the frame loop's scene phase,
// after the new objects' OnCreate/OnActivated (and, for a single load, after
// the old objects were destroyed). The listener stays until its connection
// goes (one that outlives its engine takes nothing off a later one); a
// listener removed during a notification is not called by it.
using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;
Connection AddSceneLoadedListener(LoadedListener listener);

}  // namespace SceneManager

// Lookups over the loaded scenes (persistent objects included).
// The first active-and-enabled component of type T, in creation order.
Component* FindFirstOfTypeImpl(const std::function<bool(Component&)>& matches);
template <class T>
T* FindFirstOfType() {
    return dynamic_cast<T*>(FindFirstOfTypeImpl([](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }));
}
// The first object active in hierarchy with that name, depth-first through the
// loaded scenes, then the persistent objects; null when none.
GameObject* FindObjectByName(std::string_view name);

}  // namespace Engine
