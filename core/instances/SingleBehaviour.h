#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneManager.h"

namespace Quenzal::Utils {

// A single component handed out behind its interface IT. Its owner creates
// it (on an object that survives scene loads); the lookup never does: it
// finds the one in the loaded scenes or answers null.
//   class ContentLoader : public Quenzal::Utils::SingleBehaviour<ContentLoader, IContentLoader>,
//                         public IContentLoader { ... };
template <class T, class IT = T>
class SingleBehaviour : public Engine::Component {
public:
    static IT* Instance() {
        if (!_instance) _instance = Engine::FindFirstOfType<T>();
        return _instance.Get();
    }

private:
    static inline Engine::Ref<T> _instance;
};

}  // namespace Quenzal::Utils
