/*
 * Turns the stored catalogue into an object: TryCreateFromSave fills a new holder from the
 * document's root, and Load reads the version and one entry per "bundle" node.
 */
#include "app/content/BundlesInfoHolder.h"

#include "app/content/NetUtils.h"
#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlChildren.h"
#include "core/xml/XmlDocuments.h"
#include "core/xml/XmlLists.h"

namespace Quenzal::Utils {

std::unique_ptr<BundlesInfoHolder> BundlesInfoHolder::TryCreateFromSave() {
    auto document = XmlUtils::LoadXmlDocumentFromSave(NetUtils::BundlesFilename, false);
    if (!document) return nullptr;
    auto holder = std::make_unique<BundlesInfoHolder>();
    XmlUtils::LoadFromXPath(*document, "root", *holder);
    return holder;
}

// Fills this object in place; the returned value is a separate copy.
BundlesInfoHolder BundlesInfoHolder::Load(XmlUtils::XmlElement node) {
    Version = XmlUtils::GetNotEmptyStringAttr(node, "version");
    AssetBundles = XmlUtils::LoadNodeList(node, "bundle", [](int) { return AssetBundleInfo{}; });
    return *this;
}

}  // namespace Quenzal::Utils
