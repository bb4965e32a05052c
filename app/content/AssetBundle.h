#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Asset.h"

namespace Quenzal::Utils {

// A loaded content bundle: named text assets read from one bundle file, an
// XML document "bundle" whose children "asset" carry a "name" and the text.
// Assets are shared, so those already taken outlive an unloaded bundle.
class AssetBundle {
public:
    AssetBundle(std::string name, std::map<std::string, std::shared_ptr<Engine::Asset>> assets,
                std::function<void()> onUnload = {});
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Null when `file` is not a bundle document.
    static std::shared_ptr<AssetBundle> FromFile(std::string name, std::string_view file,
                                                 std::function<void()> onUnload = {});

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    // The asset of that name; null when absent or after Unload.
    std::shared_ptr<Engine::Asset> LoadAsset(const std::string& assetName) const;
    // Drops the bundle's own hold on its assets and tells its cache it is no
    // longer in use.
    void Unload();

private:
    std::string name_;
    std::map<std::string, std::shared_ptr<Engine::Asset>> assets_;
    std::function<void()> onUnload_;
    bool loaded_ = true;
};

}  // namespace Quenzal::Utils
