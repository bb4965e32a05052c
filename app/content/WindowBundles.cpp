/*
 * Adapts the content bundle loader to the interface through which windows fetch their bundles,
 * wrapping each downloaded bundle in a WindowBundle that forwards asset loads to it.
 */
#include "app/content/WindowBundles.h"

#include <stdexcept>
#include <utility>

#include "app/content/BundlesLoader2.h"

namespace Quenzal::Utils {

namespace {

class WindowBundle final : public Common::UI::IWindowBundle {
public:
    // `bundle` must not be null, as LoadWindowAsync uses it unchecked; the shared ownership keeps
    // it alive while a window holds this object.
    explicit WindowBundle(std::shared_ptr<IBundleWrapper2> bundle) : bundle_(std::move(bundle)) {}
    Engine::Promise<std::shared_ptr<Engine::GameObject>> LoadWindowAsync(const std::string& asset) override {
        return bundle_->LoadAssetAsync<Engine::GameObject>(asset);
    }

private:
    std::shared_ptr<IBundleWrapper2> bundle_;
};

}  // namespace

bool WindowBundles::IsBundleDownloaded(const std::string& name) {
    IBundlesLoader2* loader = BundlesLoader2::Instance();
    return loader && loader->IsBundleDownloaded(name);
}

Engine::Promise<std::shared_ptr<Common::UI::IWindowBundle>> WindowBundles::DownloadBundle(const std::string& name) {
    IBundlesLoader2* loader = BundlesLoader2::Instance();
    if (!loader) return Engine::Promise<std::shared_ptr<Common::UI::IWindowBundle>>::Rejected(
        std::make_exception_ptr(std::runtime_error("no content bundle loader")));
    return loader->DownloadBundle(name).Then(
        [](const std::shared_ptr<IBundleWrapper2>& bundle) -> std::shared_ptr<Common::UI::IWindowBundle> {
            // A null result stays null, so the promise can succeed without a bundle and callers
            // must check the value.
            return bundle ? std::make_shared<WindowBundle>(bundle) : nullptr;
        });
}

}  // namespace Quenzal::Utils
