#pragma once
#include "presentation/windows/WindowContentLoader.h"

namespace Quenzal::Common::UI {

// Window templates from the application resources, by path; the content type
// is ignored. It keeps no cache of its own (the manager does).
class ResourcesWindowContentLoader final : public WindowContentLoader {
public:
    bool IsCacheRequired() const override { return false; }
    void TryFillResourcesCache(const std::vector<std::string>&) override {}
    Template Load(WindowContentType type, const std::string& name) override;
    Engine::Routine LoadAsync(WindowContentType type, std::string cityName, std::string assetName,
                              LoadCallback callback) override;
    void OnLoadFailed(const std::string& name) override;
    bool CanLoad(WindowContentType) const override { return true; }
};

}  // namespace Quenzal::Common::UI
