/*
 * Turns the loader's promises into callbacks. Each callback form starts the promise form and, once
 * that settles, passes on the error text and the megabytes of a disk-space failure, or empty text
 * and 0 on success.
 */
#include "app/content/IBundlesLoader2.h"

namespace Quenzal::Utils {

namespace {
// The needed megabytes of a disk-space failure, else 0.
std::uint64_t NeededMegabytes(const std::exception_ptr& error) {
    // An exception_ptr can't be inspected directly, so it is rethrown to let the catch clauses
    // sort it by type. A disk failure with 5242880 needed bytes gives 5.
    try {
        std::rethrow_exception(error);
    } catch (const CheckDiskSpaceException& e) {
        return e.Result.NeededMegabytes();
    } catch (...) {
        return 0;
    }
}

IBundlesLoader2::TagCallback Guarded(IBundlesLoader2::TagCallback act) {
    // Calling an empty std::function throws, so a missing callback is replaced by one that does
    // nothing.
    return act ? act : [](const std::string&, std::uint64_t) {};
}

void Report(const Engine::Promise<void>& download, IBundlesLoader2::TagCallback act) {
    download.OnSettled([act = Guarded(std::move(act))](const auto&, const std::exception_ptr& error) {
        if (error)
            act(Engine::ErrorMessage(error), NeededMegabytes(error));
        else
            act({}, 0);
    });
}
}  // namespace

void IBundlesLoader2::DownloadTagWithCallback(NetBundleTags tag, const DownloadingTagOpts& opts, TagCallback act) {
    Report(DownloadTag(tag, opts), std::move(act));
}

void IBundlesLoader2::DownloadTagsWithCallback(const std::vector<NetBundleTags>& tags, const DownloadingTagOpts& opts,
                                               TagCallback act) {
    Report(DownloadTags(tags, opts), std::move(act));
}

void IBundlesLoader2::DownloadBundle(const std::string& name, const DownloadingBundleOpts& opts, BundleCallback act) {
    DownloadBundle(name, opts).OnSettled([act = std::move(act)](const auto& bundle, const std::exception_ptr& error) {
        // Without a callback the download still runs and only its outcome is dropped.
        if (!act) return;
        if (error)
            act(nullptr, Engine::ErrorMessage(error), NeededMegabytes(error));
        else
            act(*bundle, {}, 0);
    });
}

}  // namespace Quenzal::Utils
