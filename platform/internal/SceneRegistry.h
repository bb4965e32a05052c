#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/SceneManager.h"
#include "platform/internal/ListenerList.h"

namespace Engine {

class Scene;

// The scenes of one Runtime: registered builders, loaded scenes, the active
// one, the scene of persistent objects, queued loads and unloads (run in the
// frame loop's scene phase) and the scene-loaded listeners.
class SceneRegistry {
public:
    SceneRegistry();
    ~SceneRegistry();

    void Register(std::string name, int buildIndex, SceneManager::Builder builder);
    bool IsRegistered(const std::string& name) const { return builders_.contains(name); }
    std::string NameOfBuildIndex(int buildIndex) const;

    std::shared_ptr<AsyncOperation> RequestLoad(const std::string& name, LoadSceneMode mode, bool async);
    std::shared_ptr<AsyncOperation> RequestUnload(const std::string& name);

    Scene* Active() const { return active_; }
    void SetActive(Scene& scene);
    Scene* Loaded(const std::string& name) const;
    std::vector<Scene*> LoadedScenes() const;
    // Where a new top-level object goes: the scene being built, else the active one.
    Scene& CreationScene() const { return building_ ? *building_ : *active_; }
    Scene& Persistent() const { return *persistent_; }
    const std::vector<std::unique_ptr<Scene>>& LoadedList() const { return loaded_; }
    GameObject* FindObjectByName(std::string_view name) const;

    int AddListener(SceneManager::LoadedListener listener);
    void RemoveListener(int token);

    // Frame phase: runs the queued operations that were asked for before it.
    void RunScenePhase();
    // Quit: every object of every scene, persistent ones included, is destroyed.
    void DestroyAll();

private:
    struct Pending {
        std::string name;  // to load, or to unload
        bool unload = false;
        LoadSceneMode mode = LoadSceneMode::Single;
        bool async = false;
        bool prepared = false;  // an async load has passed its loading frame
        std::shared_ptr<AsyncOperation> operation;
    };
    // false when the operation at the front must wait for a later frame.
    bool Advance(Pending& pending);
    void Load(const std::string& name, LoadSceneMode mode);
    void Unload(const std::string& name);
    void UnloadScene(Scene& scene);
    void NotifyLoaded(Scene& scene, LoadSceneMode mode);

    struct Entry {
        int buildIndex;
        SceneManager::Builder builder;
    };
    std::map<std::string, Entry> builders_;
    std::vector<std::unique_ptr<Scene>> loaded_;    // in load order
    std::vector<std::unique_ptr<Scene>> unloaded_;  // kept so that Scene pointers stay valid
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::deque<Pending> pending_;
    ListenerList<Scene&, LoadSceneMode> listeners_;
};

}  // namespace Engine
