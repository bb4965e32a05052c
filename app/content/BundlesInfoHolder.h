#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/content/AssetBundleInfo.h"
#include "core/xml/XmlRecords.h"

namespace Quenzal::Utils {

// The content catalogue "bundles.xml": the client version it belongs to and
// every bundle with its size and hash.
class BundlesInfoHolder : public XmlUtils::XmlNodeLoadable<BundlesInfoHolder> {
public:
    std::string Version;
    std::vector<AssetBundleInfo> AssetBundles;

    // Loads "root" of the stored catalogue; null when none is stored. A
    // malformed catalogue raises XmlError.
    static std::unique_ptr<BundlesInfoHolder> TryCreateFromSave();

    BundlesInfoHolder Load(XmlUtils::XmlElement node) override;
};

}  // namespace Quenzal::Utils
