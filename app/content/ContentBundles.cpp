/*
 * Creates the bundle holder and then the loader as lasting single instances, and gives the loader
 * its cache cleaner.
 */
#include "app/content/ContentBundles.h"

#include <string>

#include "app/content/BundlesHolder2.h"
#include "app/content/BundlesLoader2.h"
#include "platform/GameObject.h"

namespace Quenzal::Utils {

namespace {

template <class T>
T& AddKept(const std::string& name) {
    // A second call reuses the live instance; the unchecked cast requires it to be a T.
    if (auto* existing = T::Instance()) return static_cast<T&>(*existing);
    auto object = Engine::GameObject::Create(name);
    object->DontDestroyOnLoad();
    return object->template AddComponent<T>();
}

}  // namespace

void AddContentBundles(CacheCleanUtility& cleaner) {
    AddKept<BundlesHolder2>("[BundlesHolder2]");
    AddKept<BundlesLoader2>("[BundlesLoader2]").UseCacheCleaner(cleaner);
}

}  // namespace Quenzal::Utils
