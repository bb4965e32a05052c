/*
 * Turns resource paths into registered assets, text files or built templates, and caches the texts
 * and templates. LoadAsync only queues a request; CompleteDue later runs the same synchronous
 * loads and completes each request in the order made.
 */
#include "platform/internal/ResourceLoader.h"

#include <exception>
#include <fstream>
#include <sstream>

#include "platform/Debug.h"
#include "platform/GameObject.h"

namespace Engine {

namespace {

// Tried in this order, so with both a.xml and a.json present, "a" loads a.xml.
constexpr const char* kTextExtensions[] = {".xml", ".txt", ".json"};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    // Drops a leading UTF-8 byte order mark so that the text starts with its first real character.
    if (content.starts_with("\xEF\xBB\xBF")) content.erase(0, 3);
    return content;
}

}  // namespace

// The dots are looked for anywhere in the text, so a name like "a..b" is refused too.
bool ResourceLoader::IsUnsafePath(const std::string& path) {
    return path.find("..") != std::string::npos || path.starts_with('/') ||
           path.find('\\') != std::string::npos || path.find('\0') != std::string::npos;
}

std::shared_ptr<Asset> ResourceLoader::Load(const std::string& path) {
    if (IsUnsafePath(path)) {
        Debug::LogError("Resources: refused the path \"" + path + "\"");
        return nullptr;
    }
    // A registered asset hides a text file of the same path.
    if (auto it = assets_.find(path); it != assets_.end()) return it->second;
    return LoadTextFile(path);
}

std::shared_ptr<TextAsset> ResourceLoader::LoadTextFile(const std::string& path) {
    if (auto it = texts_.find(path); it != texts_.end()) return it->second;
    const auto root = Resources::ContentRoot();
    for (const char* extension : kTextExtensions) {
        auto file = root / (path + extension);
        std::error_code error;
        // With the error_code argument a failed lookup counts as no file instead of throwing.
        if (!std::filesystem::is_regular_file(file, error)) continue;
        auto text = std::make_shared<TextAsset>(ReadFile(file));
        texts_[path] = text;
        return text;
    }
    // Misses are not cached, so a file added later is found.
    return nullptr;
}

void ResourceLoader::RegisterAsset(const std::string& path, std::shared_ptr<Asset> asset) {
    if (asset)
        assets_[path] = std::move(asset);
    else
        assets_.erase(path);
}

void ResourceLoader::RegisterTemplate(const std::string& path, Resources::TemplateBuilder builder) {
    builders_[path] = std::move(builder);
    // Drops the template made by the previous builder, so the next LoadTemplate runs the new one.
    templates_.erase(path);
}

std::shared_ptr<GameObject> ResourceLoader::LoadTemplate(const std::string& path) {
    // A destroyed template is built again rather than handed out.
    if (auto it = templates_.find(path); it != templates_.end() && !it->second->IsDestroyed()) return it->second;
    auto builder = builders_.find(path);
    if (builder == builders_.end()) return nullptr;
    auto made = builder->second();
    if (made) templates_[path] = made;
    return made;
}

std::shared_ptr<ResourceRequest> ResourceLoader::LoadAsync(const std::string& path, bool isTemplate) {
    // A template path is only a map key and never reaches the file system, so it skips the check.
    if (!isTemplate && IsUnsafePath(path)) {
        Debug::LogError("Resources: refused the path \"" + path + "\"");
        return nullptr;
    }
    auto request = std::make_shared<ResourceRequest>();
    requests_.push_back({request, path, isTemplate});
    return request;
}

void ResourceLoader::CompleteDue() {
    // Taking the queue out first means a request made by a builder during this loop waits for the
    // next call and cannot disturb the iteration.
    auto due = std::move(requests_);
    requests_.clear();
    for (auto& [request, path, isTemplate] : due) {
        try {
            if (isTemplate)
                request->template_ = LoadTemplate(path);
            else
                request->asset_ = Load(path);
        } catch (const std::exception& e) {
            Debug::LogException("Resources: loading \"" + path + "\" failed: " + e.what());
        }
        // Reached after a logged exception too, so the request still completes, without a result,
        // and the rest of the queue goes on.
        request->Complete();
    }
}

// Registered assets, builders and queued requests stay; only what can be read or built again is
// dropped.
void ResourceLoader::ClearCache() {
    texts_.clear();
    templates_.clear();
}

}  // namespace Engine
