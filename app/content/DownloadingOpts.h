#pragma once
#include <functional>
#include <string>

namespace Quenzal::Utils {

// Options of a tag download. A background request is left out of the
// foreground counts and, with remote content off, sends no notices.
struct DownloadingTagOpts {
    bool BackgroundOpt = false;
    bool FallbackOnlyOpt = false;

    static DownloadingTagOpts Default() { return {}; }
    DownloadingTagOpts& Background(bool flag) { BackgroundOpt = flag; return *this; }
    DownloadingTagOpts& FallbackOnly(bool flag) { FallbackOnlyOpt = flag; return *this; }
};

// Maps (asset name, bundle name) to the application-resource path of a
// fall-back load.
using BundleFallback = std::function<std::string(const std::string& assetName, const std::string& bundleName)>;

struct DownloadingBundleOpts {
    bool BackgroundOpt = false;
    BundleFallback FallbackOpt;
    bool FallbackOnlyOpt = false;

    static DownloadingBundleOpts Default() { return {}; }
    // The two flags of the tag, no fall-back.
    static DownloadingBundleOpts FromTagOpts(const DownloadingTagOpts& opts) {
        return {opts.BackgroundOpt, {}, opts.FallbackOnlyOpt};
    }
    DownloadingBundleOpts& Background(bool flag) { BackgroundOpt = flag; return *this; }
    DownloadingBundleOpts& Fallback(BundleFallback fallback) { FallbackOpt = std::move(fallback); return *this; }
    DownloadingBundleOpts& FallbackOnly(bool flag) { FallbackOnlyOpt = flag; return *this; }
};

}  // namespace Quenzal::Utils
