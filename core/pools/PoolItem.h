#pragma once
#include <functional>
#include <utility>

#include "core/pools/PoolItemBase.h"
#include "platform/Ref.h"

namespace Quenzal::Utils {

// A pool item registered under the component type T.
template <class T>
class PoolItem : public PoolItemBase {
public:
    PoolItem(T& item, std::function<void()> init, std::function<void()> deInit)
        : PoolItemBase(item.Object(), std::move(init), std::move(deInit)), _component(&item) {}

    // Null once the component was destroyed.
    T* CachedComponent() const { return _component.Get(); }

private:
    Engine::Ref<T> _component;
};

}  // namespace Quenzal::Utils
