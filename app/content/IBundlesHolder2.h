#pragma once
#include <memory>
#include <string>

#include "app/content/AssetBundle.h"
#include "app/content/DownloadingOpts.h"
#include "app/content/IBundleWrapper2.h"

namespace Quenzal::Utils {

// Keeps the downloaded bundles in use and hands out their handles.
class IBundlesHolder2 {
public:
    virtual ~IBundlesHolder2() = default;
    // Records the bundle under its name unless one is held already (the first
    // stays) and returns the held bundle's handle.
    virtual std::shared_ptr<IBundleWrapper2> Hold(const std::string& bundleName,
                                                  std::shared_ptr<AssetBundle> bundle) = 0;
    virtual bool Contains(const std::string& bundleName) const = 0;
    // The held bundle's handle, or null.
    virtual std::shared_ptr<IBundleWrapper2> Find(const std::string& bundleName) = 0;
    // A new handle that loads the same asset names from application resources.
    virtual std::shared_ptr<IBundleWrapper2> GetFallback(const std::string& bundleName, BundleFallback fallback) = 0;
};

}  // namespace Quenzal::Utils
