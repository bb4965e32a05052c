#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "common/NetBundleTags.h"
#include "app/content/Hash128.h"
#include "core/xml/XmlRecords.h"

namespace Quenzal::Utils {

// One "bundle" of the content catalogue: "id" (a plain bundle name, else the
// load fails), "size" in bytes (0 when absent), "hash" and the optional "tag"
// naming the content group it belongs to.
class AssetBundleInfo : public XmlUtils::XmlNodeLoadable<AssetBundleInfo> {
public:
    std::string Name;
    std::uint64_t Size = 0;
    Hash128 Hash;
    std::optional<NetBundleTags> Tag;

    AssetBundleInfo Load(XmlUtils::XmlElement node) override;
};

}  // namespace Quenzal::Utils
