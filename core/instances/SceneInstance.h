#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneManager.h"

namespace Tovask::CommonCore {

// The one component of type T of the loaded scenes (a scene's factory, the
// content loader), reached without holding a reference to it. Its owner (a
// scene's builder) creates it; the lookup never does: it finds it or answers
// null, as ImmortalSingleton's does. The first T created takes the slot; a
// later one stays alive but is not the instance. The slot empties by itself
// when its component is destroyed (for instance with its scene), and the next
// lookup finds another or answers null, so a lookup while a scene is torn
// down never makes a second one.
//   class BaseFactory : public Tovask::CommonCore::SceneInstance<BaseFactory<T>> { ... };
template <class T>
class SceneInstance : public Engine::Component {
public:
    // The stored instance; else an active T of the loaded scenes; else null.
    static T* Instance() {
        if (!_instance) _instance = Engine::FindFirstOfType<T>();
        return _instance.Get();
    }

protected:
    // Takes the slot when it is empty. Nothing clears it on removal: a
    // destroyed instance reads as absent by itself.
    void OnCreate() override {
        if (!_instance) _instance = static_cast<T*>(this);
    }

private:
    static inline Engine::Ref<T> _instance;
};

}  // namespace Tovask::CommonCore
