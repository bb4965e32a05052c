/*
 * Forwards resource calls to the loader owned by the current Runtime, so registrations and caches
 * belong to that Runtime and no state is kept here.
 */
#include "platform/Resources.h"

#include "platform/internal/ResourceLoader.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine::Resources {

namespace {

// Looked up afresh on each call, since a kept reference would dangle once its Runtime is
// destroyed; throws std::logic_error when none exists.
ResourceLoader& Loader() {
    return Runtime::Current().impl().resources;
}

}  // namespace

std::filesystem::path ContentRoot() {
    return Runtime::Current().impl().contentRoot;
}

std::shared_ptr<Asset> Load(const std::string& path) {
    return Loader().Load(path);
}

std::shared_ptr<TextAsset> LoadText(const std::string& path) {
    // The cast in the header's template gives null when the path holds another asset type.
    return Load<TextAsset>(path);
}

void RegisterAsset(const std::string& path, std::shared_ptr<Asset> asset) {
    Loader().RegisterAsset(path, std::move(asset));
}

void UnregisterAsset(const std::string& path) {
    Loader().UnregisterAsset(path);
}

void RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    Loader().RegisterTemplate(path, std::move(builder));
}

std::shared_ptr<GameObject> LoadTemplate(const std::string& path) {
    return Loader().LoadTemplate(path);
}

std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path) {
    // The flag picks what is loaded: false an asset, true a template.
    return Loader().LoadAsync(path, false);
}

std::shared_ptr<ResourceRequest> LoadTemplateAsync(const std::string& path) {
    return Loader().LoadAsync(path, true);
}

void ClearCache() {
    Loader().ClearCache();
}

}  // namespace Engine::Resources
