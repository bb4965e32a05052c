/*
 * Forwards scene calls to the SceneRegistry of the current Runtime, looked up afresh on each call,
 * so no state is kept here. Loads by name and by build index both end in RequestLoad, whose last
 * argument is true just for LoadSceneAsync. Object lookup by name uses the same registry, while
 * lookup by type goes to the ComponentRegistry.
 */
#include "platform/SceneManager.h"

#include "platform/Debug.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine {

namespace {

SceneRegistry& Scenes() {
    return Runtime::Current().impl().scenes;
}

// Turns the index into a name first, since RequestLoad works by name. An empty name means that the
// index has no scene, which is logged and gives null.
std::shared_ptr<AsyncOperation> LoadByIndex(int buildIndex, LoadSceneMode mode) {
    std::string name = Scenes().NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been registered");
        return nullptr;
    }
    return Scenes().RequestLoad(name, mode, false);
}

}  // namespace

namespace SceneManager {

void Register(std::string name, int buildIndex, Builder builder) {
    Scenes().Register(std::move(name), buildIndex, std::move(builder));
}

bool IsRegistered(const std::string& name) {
    return Scenes().IsRegistered(name);
}

std::string NameOfBuildIndex(int buildIndex) {
    return Scenes().NameOfBuildIndex(buildIndex);
}

std::shared_ptr<AsyncOperation> LoadScene(const std::string& name, LoadSceneMode mode) {
    return Scenes().RequestLoad(name, mode, false);
}

std::shared_ptr<AsyncOperation> LoadScene(int buildIndex, LoadSceneMode mode) {
    return LoadByIndex(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Scenes().RequestLoad(name, mode, true);
}

std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name) {
    return Scenes().RequestUnload(name);
}

Scene* ActiveScene() {
    return Scenes().Active();
}

void SetActiveScene(Scene& scene) {
    Scenes().SetActive(scene);
}

Scene* GetSceneByName(const std::string& name) {
    return Scenes().Loaded(name);
}

std::vector<Scene*> LoadedScenes() {
    return Scenes().LoadedScenes();
}

// The connection captures the token and looks the registry up when it runs, not now. Once no
// Runtime exists there is no registry to remove from, so the removal is skipped.
Connection AddSceneLoadedListener(LoadedListener listener) {
    // Tokens are unique across engines, so a later engine's listeners are safe.
    return Connection([token = Scenes().AddListener(std::move(listener))] {
        if (Runtime::Exists()) Scenes().RemoveListener(token);
    });
}

}  // namespace SceneManager

Component* FindFirstOfTypeImpl(const std::function<bool(Component&)>& matches) {
    return Runtime::Current().impl().components.FindFirst(matches);
}

GameObject* FindObjectByName(std::string_view name) {
    return Scenes().FindObjectByName(name);
}

}  // namespace Engine
