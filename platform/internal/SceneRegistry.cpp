/*
 * Queues scene loads and unloads, then carries them out one at a time from the front of the queue
 * when the frame loop runs the scene phase. A request only checks its name and appends an entry.
 * RunScenePhase hands the front entry to Advance, which either holds it back or takes it off, runs
 * it and completes its operation. Load and Unload both retire scenes through UnloadScene, which
 * keeps the active scene pointing into the loaded list. That list must therefore never become
 * empty, and several checks here guard it.
 */
#include "platform/internal/SceneRegistry.h"

#include <algorithm>
#include <exception>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace Engine {

namespace {

// Depth first, the object before its children; an inactive object hides its whole subtree from the
// search.
GameObject* FindActiveByName(GameObject& object, std::string_view name) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (auto& child : object.Children())
        if (auto* found = FindActiveByName(*child, name)) return found;
    return nullptr;
}

// Destroys every top-level object, including any made while doing so.
void DestroyRoots(Scene& scene) {
    while (!scene.RootObjects().empty()) {
        // Works on a snapshot, since destroying a root changes the scene's own list; the outer
        // loop then looks again for roots added meanwhile.
        auto roots = scene.RootObjects();
        for (auto& root : roots) Destroy(*root);
    }
}

}  // namespace

// One scene is loaded and active from the start, so CreationScene has a scene to return before any
// load. The persistent scene stays outside the loaded list, so single loads and the last-scene
// check pass it by.
SceneRegistry::SceneRegistry() : persistent_(new Scene("DontDestroyOnLoad", -1)) {
    persistent_->loaded_ = true;
    persistent_->persistent_ = true;
    loaded_.emplace_back(new Scene("", -1));
    loaded_.back()->loaded_ = true;
    active_ = loaded_.back().get();
}

// Defined here because destroying the owned scenes needs the complete Scene type, which the header
// only declares.
SceneRegistry::~SceneRegistry() = default;

void SceneRegistry::Register(std::string name, int buildIndex, SceneManager::Builder builder) {
    // Registering a name again replaces its earlier entry.
    builders_[std::move(name)] = Entry{buildIndex, std::move(builder)};
}

std::string SceneRegistry::NameOfBuildIndex(int buildIndex) const {
    // Walks the map in name order, so if two scenes share an index the alphabetically first name
    // wins.
    for (auto& [name, entry] : builders_)
        if (entry.buildIndex == buildIndex) return name;
    return "";
}

std::shared_ptr<AsyncOperation> SceneRegistry::RequestLoad(const std::string& name, LoadSceneMode mode, bool async) {
    if (!IsRegistered(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back(Pending{name, false, mode, async, false, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneRegistry::RequestUnload(const std::string& name) {
    if (!Loaded(name)) {
        Debug::LogError("Scene '" + name + "' cannot be unloaded because it is not loaded");
        return nullptr;
    }
    // Checked again in Unload, because operations queued earlier can change the loaded list before
    // this one runs.
    if (loaded_.size() == 1) {
        Debug::LogError("Scene '" + name + "' cannot be unloaded because it is the only loaded scene");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back(Pending{name, true, LoadSceneMode::Single, true, false, operation});
    return operation;
}

void SceneRegistry::SetActive(Scene& scene) {
    // Compares addresses, not names, so a retired scene or the persistent one is refused.
    bool isLoaded = std::any_of(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == &scene; });
    if (!isLoaded) {
        Debug::LogError("SceneManager.SetActiveScene: scene '" + scene.Name() + "' is not loaded");
        return;
    }
    active_ = &scene;
}

Scene* SceneRegistry::Loaded(const std::string& name) const {
    for (auto& scene : loaded_)
        if (scene->name_ == name) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneRegistry::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& scene : loaded_) out.push_back(scene.get());
    return out;
}

GameObject* SceneRegistry::FindObjectByName(std::string_view name) const {
    auto scenes = LoadedScenes();
    scenes.push_back(persistent_.get());
    for (Scene* scene : scenes)
        for (auto& root : scene->roots_)
            if (auto* found = FindActiveByName(*root, name)) return found;
    return nullptr;
}

int SceneRegistry::AddListener(SceneManager::LoadedListener listener) { return listeners_.Add(std::move(listener)); }

void SceneRegistry::RemoveListener(int token) {
    listeners_.Remove(token);
}

void SceneRegistry::RunScenePhase() {
    // Operations queued during this phase wait for the next frame.
    for (std::size_t budget = pending_.size(); budget > 0 && !pending_.empty(); --budget)
        if (!Advance(pending_.front())) break;
}

// An async load takes at least two scene phases: the first only reports progress 0.9, a later one
// activates it. A held entry stays at the front and so blocks everything queued behind it.
bool SceneRegistry::Advance(Pending& pending) {
    if (!pending.unload) {
        if (pending.async && !pending.prepared) {
            pending.prepared = true;
            pending.operation->SetProgress(0.9f);
            return false;
        }
        if (!pending.operation->AllowActivation()) return false;
    }
    // Moved out before the pop, which destroys the element `pending` refers to; the name and
    // operation are still needed below.
    Pending taken = std::move(pending);
    pending_.pop_front();
    if (taken.unload)
        Unload(taken.name);
    else
        Load(taken.name, taken.mode);
    taken.operation->Complete();
    return true;
}

void SceneRegistry::Load(const std::string& name, LoadSceneMode mode) {
    const Entry& entry = builders_.at(name);
    auto owned = std::unique_ptr<Scene>(new Scene(name, entry.buildIndex));
    Scene& scene = *owned;
    scene.loaded_ = true;
    // The new scene is in place first, so objects made while the old ones
    // are destroyed land in it.
    std::vector<Scene*> old = mode == LoadSceneMode::Single ? LoadedScenes() : std::vector<Scene*>{};
    // Must follow the snapshot of the old scenes, or a single load would unload the new scene too.
    // It must also precede the unloading, so that the list never runs empty.
    loaded_.push_back(std::move(owned));
    if (mode == LoadSceneMode::Single) active_ = &scene;
    building_ = &scene;
    for (Scene* s : old) UnloadScene(*s);
    try {
        SceneManager::Builder builder = entry.builder;  // the builder may register scenes
        builder(scene);
    } catch (const std::exception& e) {
        // A failed build does not undo the load: the scene stays loaded with whatever was built,
        // and listeners are still told.
        Debug::LogException("Scene '" + name + "' failed to build: " + e.what());
    }
    building_ = nullptr;
    NotifyLoaded(scene, mode);
}

void SceneRegistry::Unload(const std::string& name) {
    // The scene may have gone since the request; then nothing is left to do, and Advance still
    // completes the operation.
    Scene* scene = Loaded(name);
    if (!scene) return;
    if (loaded_.size() == 1) {
        Debug::LogError("Scene '" + name + "' cannot be unloaded because it is the only loaded scene");
        return;
    }
    UnloadScene(*scene);
}

void SceneRegistry::UnloadScene(Scene& scene) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == &scene; });
    // Picks the earliest loaded scene other than this one, so at least two must be loaded: with A
    // and B loaded, unloading active A activates B.
    if (active_ == &scene) active_ = (it == loaded_.begin() ? std::next(it) : loaded_.begin())->get();
    scene.loaded_ = false;
    // Ownership moves before the erase, so `scene` stays valid while its objects are destroyed. By
    // then lookups no longer find it among the loaded scenes.
    unloaded_.push_back(std::move(*it));
    loaded_.erase(it);
    DestroyRoots(scene);
}

void SceneRegistry::NotifyLoaded(Scene& scene, LoadSceneMode mode) {
    listeners_.ForEach([&](const SceneManager::LoadedListener& listener) {
        // Caught per listener, so one that fails does not keep the others from being told.
        try {
            listener(scene, mode);
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Scene-loaded listener failed: ") + e.what());
        }
    });
}

void SceneRegistry::DestroyAll() {
    pending_.clear();
    auto scenes = LoadedScenes();
    scenes.push_back(persistent_.get());
    // A removal step may make an object in a scene already emptied: go round again.
    for (bool anyLeft = true; anyLeft;) {
        anyLeft = false;
        for (Scene* scene : scenes) {
            // Noted before emptying the scene, so the loop ends only after a full pass that found
            // every scene already empty.
            anyLeft = anyLeft || !scene->roots_.empty();
            DestroyRoots(*scene);
        }
    }
}

}  // namespace Engine
