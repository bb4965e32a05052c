#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "presentation/windows/WindowContentType.h"

namespace Quenzal::Common::UI {

// Loads window templates for the window manager, which never loads one
// itself. One loader is chosen per process.
class WindowContentLoader {
public:
    using Template = std::shared_ptr<Engine::GameObject>;
    using LoadCallback = std::function<void(Template)>;

    virtual ~WindowContentLoader() = default;

    // The loader for this build: with content bundles off (as the game
    // ships) the templates come from the application resources.
    static std::unique_ptr<WindowContentLoader> CreateInstance();
    // Whether windows register under their template names instead of their
    // paths (only with content bundles on).
    static bool UseOnlyNames();

    virtual bool IsCacheRequired() const = 0;
    virtual void TryFillResourcesCache(const std::vector<std::string>& paths) = 0;
    // Null when there is no such template.
    virtual Template Load(WindowContentType type, const std::string& name) = 0;
    // A routine that ends with exactly one call of `callback` (when given),
    // with the template or with null.
    virtual Engine::Routine LoadAsync(WindowContentType type, std::string cityName, std::string assetName,
                                      LoadCallback callback) = 0;
    virtual void OnLoadFailed(const std::string& name) = 0;
    virtual bool CanLoad(WindowContentType type) const = 0;
};

}  // namespace Quenzal::Common::UI
