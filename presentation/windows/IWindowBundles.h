#pragma once
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Promise.h"

namespace Quenzal::Common::UI {

// A downloaded content bundle as the window loader reads it.
class IWindowBundle {
public:
    virtual ~IWindowBundle() = default;
    // Settles with the window template of that name; fails or gives null when
    // the bundle holds none.
    virtual Engine::Promise<std::shared_ptr<Engine::GameObject>> LoadWindowAsync(const std::string& asset) = 0;
};

// The content bundles that windows come from; the game binds the content
// loader's through `Outlet<IWindowBundles>`.
class IWindowBundles {
public:
    virtual ~IWindowBundles() = default;
    virtual bool IsBundleDownloaded(const std::string& name) = 0;
    virtual Engine::Promise<std::shared_ptr<IWindowBundle>> DownloadBundle(const std::string& name) = 0;
};

}  // namespace Quenzal::Common::UI
