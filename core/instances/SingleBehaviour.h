#pragma once
#include "core/instances/SceneInstance.h"

namespace Quenzal::Utils {

// A single component handed out behind its interface IT. Its owner creates
// it (on an object that survives scene loads); the lookup never does: it
// finds the one there is or answers null.
//   class ContentLoader : public Quenzal::Utils::SingleBehaviour<ContentLoader, IContentLoader>,
//                         public IContentLoader { ... };
template <class T, class IT = T>
class SingleBehaviour : public Tovask::CommonCore::SceneInstance<T> {
public:
    static IT* Instance() { return Tovask::CommonCore::SceneInstance<T>::Instance(); }
};

}  // namespace Quenzal::Utils
