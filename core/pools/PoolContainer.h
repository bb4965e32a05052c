#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/pools/PoolContainerBase.h"
#include "core/pools/PoolItem.h"

namespace Quenzal::Utils {

// The registered items of one component type, in registration order. Items
// are shared: a handler may unregister its item from inside Init or Deinit,
// and whoever is running that call keeps the item alive until it returns.
template <class T>
class PoolContainer : public PoolContainerBase {
public:
    // Each test may be empty: it passes all.
    using ItemCheck = std::function<bool(const PoolItemBase&)>;
    using ComponentCheck = std::function<bool(T&)>;

    // Registering a component twice gives two items.
    std::shared_ptr<PoolItem<T>> Register(T& comp, std::function<void()> init, std::function<void()> deInit) {
        _items.push_back(std::make_shared<PoolItem<T>>(comp, std::move(init), std::move(deInit)));
        return _items.back();
    }
    // Forgets the first item of the component, if any.
    void UnRegister(const T& comp) {
        for (auto it = _items.begin(); it != _items.end(); ++it) {
            if ((*it)->CachedComponent() == &comp) {
                _items.erase(it);
                return;
            }
        }
    }
    // The first item carried by the component's object, or null; changes nothing.
    std::shared_ptr<PoolItem<T>> Save(const T& comp) const {
        for (const auto& item : _items)
            if (item->Owner() == &comp.Object()) return item;
        return nullptr;
    }
    std::shared_ptr<PoolItem<T>> GetOne(const ItemCheck& itemCheck, const ComponentCheck& compCheck) const {
        for (const auto& item : _items)
            if (Passes(*item, itemCheck, compCheck)) return item;
        return nullptr;
    }
    // A reused list, cleared and refilled at every call.
    const std::vector<std::shared_ptr<PoolItem<T>>>& GetAll(const ItemCheck& itemCheck,
                                                             const ComponentCheck& compCheck) {
        _result.clear();
        for (const auto& item : _items)
            if (Passes(*item, itemCheck, compCheck)) _result.push_back(item);
        return _result;
    }

    // The pool's reused list of components of this type.
    std::vector<T*>& Components() { return _components; }

private:
    // An item whose component was destroyed passes no test: there is nothing to hand out.
    static bool Passes(PoolItem<T>& item, const ItemCheck& itemCheck, const ComponentCheck& compCheck) {
        T* comp = item.CachedComponent();
        if (!comp || (itemCheck && !itemCheck(item))) return false;
        return !compCheck || compCheck(*comp);
    }

    std::vector<std::shared_ptr<PoolItem<T>>> _items;
    std::vector<std::shared_ptr<PoolItem<T>>> _result;
    std::vector<T*> _components;
};

}  // namespace Quenzal::Utils
