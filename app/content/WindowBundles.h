#pragma once
#include <memory>
#include <string>

#include "presentation/windows/IWindowBundles.h"

namespace Quenzal::Utils {

// The windows' content bundles, served by the content bundle loader's single
// instance; none is downloaded while that loader does not exist.
class WindowBundles final : public Common::UI::IWindowBundles {
public:
    bool IsBundleDownloaded(const std::string& name) override;
    Engine::Promise<std::shared_ptr<Common::UI::IWindowBundle>> DownloadBundle(const std::string& name) override;
};

}  // namespace Quenzal::Utils
