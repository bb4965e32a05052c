#pragma once
#include "core/instances/FindOrCreateInstance.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Quenzal::Utils {

// A single component handed out behind its interface IT. Found in the loaded
// scenes or, when there is none, created on an object "[T]" that survives
// scene loads (a component found in a scene keeps its scene's lifetime).
//   class ContentLoader : public Quenzal::Utils::SingleBehaviour<ContentLoader, IContentLoader>,
//                         public IContentLoader { ... };
template <class T, class IT = T>
class SingleBehaviour : public Engine::Component {
public:
    static IT* Instance() {
        if (!_instance) _instance = Tovask::CommonCore::FindOrCreateInstance<T>(true);
        return _instance.Get();
    }

private:
    static inline Engine::Ref<T> _instance;
};

}  // namespace Quenzal::Utils
