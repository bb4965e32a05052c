#pragma once
#include <functional>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Quenzal::Utils {

// One object registered with the scene pool: whether it is handed out, and
// where it sat when it was registered, so that taking it back can put it home.
class PoolItemBase {
public:
    PoolItemBase(Engine::GameObject& owner, std::function<void()> init, std::function<void()> deInit);
    virtual ~PoolItemBase() = default;
    PoolItemBase(const PoolItemBase&) = delete;
    PoolItemBase& operator=(const PoolItemBase&) = delete;

    // Null once the object was destroyed.
    Engine::GameObject* Owner() const { return _owner.Get(); }
    bool IsUsed() const { return _isUsed; }

    // Hands the object out: switches it on when it is off and runs init.
    void GetFromPool();
    // Takes it back: runs deInit and, when it was moved to another parent,
    // puts it back under its registration parent with its registration local
    // position, rotation and scale. It stays switched on; the pool hides it.
    void SaveToPool();

private:
    Engine::Ref<Engine::GameObject> _owner;
    bool _isUsed = false;
    Engine::Ref<Engine::GameObject> _originalParent;
    Engine::Vec3 _originalPos;
    float _originalRot;
    Engine::Vec3 _originalScale;
    std::function<void()> _init;
    std::function<void()> _deInit;
};

}  // namespace Quenzal::Utils
