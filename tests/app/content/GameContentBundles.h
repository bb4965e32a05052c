#pragma once
#include "app/content/BundlesLoader2.h"
#include "app/content/CacheCleanUtility.h"
#include "app/content/ContentBundles.h"
#include "platform/GameObject.h"

namespace AppTesting {

// The content loader and bundle holder as the game makes them, with a cache
// cleaner of their own; made once per runtime, later calls find them.
inline Quenzal::Utils::BundlesLoader2& AddGameContentBundles() {
    using Quenzal::Utils::BundlesLoader2;
    if (!BundlesLoader2::Instance()) {
        auto& holder = *Engine::GameObject::Create("[CacheCleanUtility]");
        Quenzal::Utils::AddContentBundles(holder.AddComponent<Quenzal::Utils::CacheCleanUtility>());
    }
    return static_cast<BundlesLoader2&>(*BundlesLoader2::Instance());
}

}  // namespace AppTesting
