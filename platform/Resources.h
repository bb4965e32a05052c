#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Asset.h"
#include "platform/AsyncOperation.h"

namespace Engine {

class GameObject;

// A resource load that completes on a later frame.
class ResourceRequest : public AsyncOperation {
public:
    std::shared_ptr<Asset> Result() const { return asset_; }
    std::shared_ptr<GameObject> TemplateResult() const { return template_; }

private:
    friend class ResourceLoader;
    std::shared_ptr<Asset> asset_;
    std::shared_ptr<GameObject> template_;
};

// Resources by path without extension ("Configs/Defs").
// Text resources are files under the content folder; other assets and object
// templates are registered in code by the parts that own them.
namespace Resources {

// The running engine's content folder (RuntimeOptions).
std::filesystem::path ContentRoot();

// A registered asset or, failing that, a text file "<path>.xml|.txt|.json"
// (read once, then cached; an empty file gives an empty text, a missing one
// null). A path containing "..", a backslash or starting with "/" could name
// a file outside the content folder: it is refused with an engine error.
std::shared_ptr<Asset> Load(const std::string& path);
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(Load(path));
}
std::shared_ptr<TextAsset> LoadText(const std::string& path);
void RegisterAsset(const std::string& path, std::shared_ptr<Asset> asset);
void UnregisterAsset(const std::string& path);

// Object templates: `builder` makes the template tree (GameObject::CreateTemplate)
// the first time it is asked for; the template is then kept until ClearCache.
using TemplateBuilder = std::function<std::shared_ptr<GameObject>()>;
void RegisterTemplate(const std::string& path, TemplateBuilder builder);
std::shared_ptr<GameObject> LoadTemplate(const std::string& path);  // null when unknown

// Complete in the next frame's main-thread phase, never inside the call; the
// result (null when missing) is looked up then. A refused path gives null.
std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
std::shared_ptr<ResourceRequest> LoadTemplateAsync(const std::string& path);
// Drops built templates and cached texts (memory clean-up between scenes);
// registrations stay, so the next load builds or reads afresh.
void ClearCache();

}  // namespace Resources
}  // namespace Engine
