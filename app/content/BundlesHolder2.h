#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/content/IBundlesHolder2.h"
#include "core/instances/SingleBehaviour.h"

namespace Quenzal::Utils {

// The bundle holder: one cross-scene component. A held bundle stays loaded
// while some user keeps its handle; a sweep every second of game time unloads
// the bundles whose handles are all gone. Handles run their asynchronous loads
// as routines of this component.
class BundlesHolder2 : public SingleBehaviour<BundlesHolder2, IBundlesHolder2>, public IBundlesHolder2 {
public:
    std::shared_ptr<IBundleWrapper2> Hold(const std::string& bundleName, std::shared_ptr<AssetBundle> bundle) override;
    bool Contains(const std::string& bundleName) const override;
    std::shared_ptr<IBundleWrapper2> Find(const std::string& bundleName) override;
    std::shared_ptr<IBundleWrapper2> GetFallback(const std::string& bundleName, BundleFallback fallback) override;

    // Unloads every bundle whose handle is gone.
    void BundlesGC();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    class BundleWrapper2;
    class FallbackWrapper2;

    struct BundleHolder2 {
        std::shared_ptr<AssetBundle> Bundle;
        std::string BundleName;
        std::weak_ptr<BundleWrapper2> Wrapper;  // the last handle given out

        bool IsBusy() const { return !Wrapper.expired(); }
    };

    std::shared_ptr<IBundleWrapper2> WrapperOf(BundleHolder2& holder);
    Engine::Routine AutoBundlesGCRoutine();

    Engine::RoutineHandle bundlesGCRoutine_;
    std::map<std::string, BundleHolder2> bundleHolders_;
    std::vector<std::string> bundleHoldersGCHolders_;  // names to unload, reused by every sweep
};

}  // namespace Quenzal::Utils
