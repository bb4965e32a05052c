#include "platform/Resources.h"

#include <cstdlib>

#include "platform/internal/ResourceLoader.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine::Resources {

namespace {

ResourceLoader& Loader() {
    return Runtime::Current().impl().resources;
}

std::filesystem::path FindContentRoot() {
    if (const char* fromEnvironment = std::getenv("VELMORAN_CONTENT_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    std::error_code error;
    auto binaryFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (auto candidate : {binaryFolder / "content", binaryFolder.parent_path() / "content"})
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    return binaryFolder / "content";
}

// Process-wide: where the content lies does not change between runtimes.
std::filesystem::path& Root() {
    static std::filesystem::path root = FindContentRoot();
    return root;
}

}  // namespace

std::filesystem::path ContentRoot() {
    return Root();
}

void SetContentRoot(const std::filesystem::path& folder) {
    Root() = folder;
}

std::shared_ptr<Asset> Load(const std::string& path) {
    return Loader().Load(path);
}

std::shared_ptr<TextAsset> LoadText(const std::string& path) {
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
    return Loader().LoadAsync(path, false);
}

std::shared_ptr<ResourceRequest> LoadTemplateAsync(const std::string& path) {
    return Loader().LoadAsync(path, true);
}

void ClearCache() {
    Loader().ClearCache();
}

}  // namespace Engine::Resources
