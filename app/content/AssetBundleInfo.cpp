/*
 * Reads one bundle node of the content catalogue into a record and returns a copy of it; a name
 * that is not plain ends the load with an exception.
 */
#include "app/content/AssetBundleInfo.h"

#include "app/content/BundleName.h"
#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlError.h"

namespace Quenzal::Utils {

AssetBundleInfo AssetBundleInfo::Load(XmlUtils::XmlElement node) {
    Name = XmlUtils::GetNotEmptyStringAttr(node, "id");
    // A hostile catalogue must not steer addresses or cache folders.
    if (!IsPlainBundleName(Name)) throw XmlUtils::XmlError("Bundle name is not a plain name: '" + Name + "'");
    // The default also fixes the type to read; 0 is the size with which BundleCache skips its size
    // check.
    Size = XmlUtils::GetAttrValue(node, "size", std::uint64_t{0});
    Hash = Hash128::Parse(XmlUtils::GetNotEmptyStringAttr(node, "hash"));
    Tag = XmlUtils::GetAttrValue(node, "tag", std::optional<NetBundleTags>{});
    return *this;
}

}  // namespace Quenzal::Utils
