#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/Asset.h"
#include "platform/GameObject.h"
#include "platform/Promise.h"

namespace Quenzal::Utils {

// What a handle loads by name: an asset or an object template.
struct LoadedAsset {
    std::shared_ptr<Engine::Asset> asset;
    std::shared_ptr<Engine::GameObject> prefab;
};

// A handle onto one content bundle, through which its assets are loaded.
// T is an asset type, or Engine::GameObject for an object template.
class IBundleWrapper2 {
public:
    virtual ~IBundleWrapper2() = default;
    virtual const std::string& BundleName() const = 0;

    // The asset of that name and type, or null.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        return As<T>(Load(name, IsTemplate<T>));
    }
    // Resolves with the asset a frame or more later; rejects when it is missing
    // or of another type.
    template <class T>
    Engine::Promise<std::shared_ptr<T>> LoadAssetAsync(const std::string& name) {
        return LoadAsync(name, IsTemplate<T>, [](const LoadedAsset& loaded) { return As<T>(loaded) != nullptr; })
            .Then([](const LoadedAsset& loaded) { return As<T>(loaded); });
    }

protected:
    using AssetCheck = std::function<bool(const LoadedAsset&)>;
    virtual LoadedAsset Load(const std::string& name, bool isTemplate) = 0;
    // `isWanted` tells whether the loaded asset exists and has the asked type.
    virtual Engine::Promise<LoadedAsset> LoadAsync(const std::string& name, bool isTemplate, AssetCheck isWanted) = 0;

private:
    template <class T>
    static constexpr bool IsTemplate = std::is_same_v<T, Engine::GameObject>;

    template <class T>
    static std::shared_ptr<T> As(const LoadedAsset& loaded) {
        if constexpr (IsTemplate<T>)
            return loaded.prefab && !loaded.prefab->IsDestroyed() ? loaded.prefab : nullptr;
        else
            return std::dynamic_pointer_cast<T>(loaded.asset);
    }
};

}  // namespace Quenzal::Utils
