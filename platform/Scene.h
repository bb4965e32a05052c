#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded scene: a name, a build index and its top-level objects.
// Objects made before the first scene load live in an untitled scene (name "",
// build index -1); objects kept across loads live in the scene
// "DontDestroyOnLoad", which is not among SceneManager::LoadedScenes.
// A Scene stays valid (unloaded, empty) after its unload while the Runtime lives.
class Scene {
public:
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }
    const std::vector<std::shared_ptr<GameObject>>& RootObjects() const { return roots_; }

private:
    friend class SceneRegistry;
    friend class GameObject;
    friend class Runtime;
    friend class ObjectAccess;
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    bool persistent_ = false;  // the "DontDestroyOnLoad" scene
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace Engine
