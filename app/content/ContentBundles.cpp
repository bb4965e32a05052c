#include "app/content/ContentBundles.h"

#include <string>

#include "app/content/BundlesHolder2.h"
#include "app/content/BundlesLoader2.h"
#include "platform/GameObject.h"

namespace Quenzal::Utils {

namespace {

template <class T>
void AddKept(const std::string& name) {
    if (T::Instance()) return;
    auto object = Engine::GameObject::Create(name);
    object->DontDestroyOnLoad();
    object->template AddComponent<T>();
}

}  // namespace

void AddContentBundles() {
    AddKept<BundlesHolder2>("[BundlesHolder2]");
    AddKept<BundlesLoader2>("[BundlesLoader2]");
}

}  // namespace Quenzal::Utils
