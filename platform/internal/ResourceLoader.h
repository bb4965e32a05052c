#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Resources.h"

namespace Engine {

// The resources of one Runtime: registered assets, template builders and the
// templates built from them, cached texts, and async loads waiting for the
// next frame.
class ResourceLoader {
public:
    std::shared_ptr<Asset> Load(const std::string& path);
    void RegisterAsset(const std::string& path, std::shared_ptr<Asset> asset);
    void UnregisterAsset(const std::string& path) { assets_.erase(path); }

    void RegisterTemplate(const std::string& path, Resources::TemplateBuilder builder);
    std::shared_ptr<GameObject> LoadTemplate(const std::string& path);

    std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, bool isTemplate);
    // Frame phase: completes the requests made before it.
    void CompleteDue();
    void ClearCache();

    // A path that could name a file outside the content folder.
    static bool IsUnsafePath(const std::string& path);

private:
    std::shared_ptr<TextAsset> LoadTextFile(const std::string& path);

    struct Request {
        std::shared_ptr<ResourceRequest> request;
        std::string path;
        bool isTemplate;
    };
    std::map<std::string, std::shared_ptr<Asset>> assets_;
    std::map<std::string, std::shared_ptr<TextAsset>> texts_;
    std::map<std::string, Resources::TemplateBuilder> builders_;
    std::map<std::string, std::shared_ptr<GameObject>> templates_;
    std::vector<Request> requests_;
};

}  // namespace Engine
