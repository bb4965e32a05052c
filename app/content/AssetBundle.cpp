/*
 * Parses a bundle file into named text assets and keeps them until the bundle is unloaded or
 * destroyed. FromFile fills the whole map before it makes the bundle, so a file it refuses gives
 * null and its unload callback does not run.
 */
#include "app/content/AssetBundle.h"

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlDocuments.h"
#include "core/xml/XmlError.h"
#include "core/xml/XmlLists.h"

namespace Quenzal::Utils {

AssetBundle::AssetBundle(std::string name, std::map<std::string, std::shared_ptr<Engine::Asset>> assets,
                         std::function<void()> onUnload)
    : name_(std::move(name)), assets_(std::move(assets)), onUnload_(std::move(onUnload)) {}

AssetBundle::~AssetBundle() { Unload(); }

std::shared_ptr<AssetBundle> AssetBundle::FromFile(std::string name, std::string_view file,
                                                   std::function<void()> onUnload) {
    auto document = XmlUtils::LoadXmlDocumentFromText(file, false);
    if (!document) return nullptr;
    XmlUtils::XmlElement root = document->child("bundle");
    if (!root) return nullptr;
    std::map<std::string, std::shared_ptr<Engine::Asset>> assets;
    try {
        // The list helper serves only to visit the nodes: the callback fills the map itself and
        // returns an empty value. When two assets share a name, the one visited last stays.
        XmlUtils::LoadNodeRawList(root, "asset", [&](XmlUtils::XmlElement asset) {
            assets[XmlUtils::GetNotEmptyStringAttr(asset, "name")] =
                std::make_shared<Engine::TextAsset>(asset.text().get());
            return std::optional<int>{};
        });
    } catch (const XmlUtils::XmlError&) {
        // One bad asset node refuses the whole file, so callers do not get a bundle with part of
        // its assets.
        return nullptr;
    }
    return std::make_shared<AssetBundle>(std::move(name), std::move(assets), std::move(onUnload));
}

std::shared_ptr<Engine::Asset> AssetBundle::LoadAsset(const std::string& assetName) const {
    auto it = assets_.find(assetName);
    return it == assets_.end() ? nullptr : it->second;
}

void AssetBundle::Unload() {
    if (!loaded_) return;
    // The flag falls before the callback runs, so an Unload followed by the destructor, or a
    // callback that calls Unload again, reports the end of use once.
    loaded_ = false;
    assets_.clear();
    if (auto onUnload = std::move(onUnload_)) onUnload();
}

}  // namespace Quenzal::Utils
