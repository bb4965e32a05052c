#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/logging/Log.h"
#include "core/pools/IPoolHandler.h"
#include "core/pools/PoolContainer.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/TypeName.h"
#include "platform/Vector.h"

namespace Quenzal::Utils {

class PoolPart;

// The scene's pool of ready-made objects, registered by component type,
// handed out on request and taken back. Poolable objects sit two levels below
// the pool (or below a PoolPart): pool -> collections -> objects, each object
// with a component implementing IPoolHandler that registers itself. The pool
// prepares the objects already below it when it is created, so build the
// tree before adding the component. One pool is registered at a time; a
// second one stays inert for its whole life. Objects waiting in the pool
// stay active: the pool's invisible, non-interactive canvas group hides them.
//
// Every class-level operation does nothing and returns null when no pool is
// registered. T is a component type that implements IPoolHandler.
class Pool : public Engine::Component {
public:
    template <class T>
    using Check = std::function<bool(T&)>;  // empty: passes all

    static Pool* Instance() { return _instance.Get(); }

    template <class T>
    static void Register(T& item) {
        if (auto* pool = Instance()) pool->RegisterItem(item);
    }
    // Forgets the first registered item of the component; the object stays where it is.
    template <class T>
    static void UnRegister(T& item) {
        if (auto* pool = Instance()) pool->ContainerOf<T>().UnRegister(item);
    }
    // Takes the object carrying `item` back.
    template <class T>
    static void Save(T& item) {
        if (auto* pool = Instance()) pool->SaveItem(item);
    }
    // With `get`, the first free item passing `check`, now handed out;
    // without, the first item passing `check`, unchanged.
    template <class T>
    static T* Get(const Check<T>& check = {}, bool get = true, bool failSilent = false) {
        auto* pool = Instance();
        return pool ? pool->FindOne(check, get, failSilent) : nullptr;
    }
    // Hands out the first free item passing `check` and moves it under
    // `parent`, keeping its local values, at the x and y of `localPosition`.
    template <class T>
    static T* PlaceTo(Engine::GameObject* parent, Engine::Vec3 localPosition, const Check<T>& check = {}) {
        auto* pool = Instance();
        T* comp = pool ? pool->FindOne(check, true, false) : nullptr;
        if (comp) pool->Place(comp->Object(), parent, localPosition);
        return comp;
    }
    // With `get`, every free item passing `check`, each now handed out;
    // without, every item passing `check`, unchanged. The list is the pool's
    // own for T: the next GetAll or GetAllUsed of T refills it.
    template <class T>
    static const std::vector<T*>* GetAll(const Check<T>& check = {}, bool get = true) {
        auto* pool = Instance();
        return pool ? pool->FindAll(get ? IsFree : nullptr, check, get) : nullptr;
    }
    template <class T>
    static const std::vector<T*>* GetAllUsed(const Check<T>& check = {}) {
        auto* pool = Instance();
        return pool ? pool->FindAll(IsInUse, check, false) : nullptr;
    }
    // Takes back every item of T that is handed out.
    template <class T>
    static void TrySaveAll() {
        if (auto* pool = Instance()) pool->SaveAllItems<T>();
    }
    // Registers the poolable objects below the part.
    static void AddPoolPart(PoolPart& part);
    // Makes the canvas group of the pool's or a part's object (added when
    // missing) invisible and not interactable, hiding what waits below it.
    static void HideWaitingObjects(Engine::GameObject& root);

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    static bool IsFree(const PoolItemBase& item) { return !item.IsUsed(); }
    static bool IsInUse(const PoolItemBase& item) { return item.IsUsed(); }

    void PrepareItems(const Engine::GameObject& root);
    void Place(Engine::GameObject& object, Engine::GameObject* parent, Engine::Vec3 localPosition);
    void LogError(std::string_view format, const std::string& typeName) const;

    template <class T>
    PoolContainer<T>& ContainerOf() {
        auto& slot = _containers[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<PoolContainer<T>>();
        return static_cast<PoolContainer<T>&>(*slot);
    }
    template <class T>
    PoolContainer<T>* FindContainer() const {
        auto found = _containers.find(std::type_index(typeid(T)));
        if (found != _containers.end()) return static_cast<PoolContainer<T>*>(found->second.get());
        LogError("No pool for type {0}", Engine::TypeName<T>());
        return nullptr;
    }

    template <class T>
    void RegisterItem(T& item) {
        const Engine::Ref<T> handler(&item);
        auto init = [handler] { if (T* h = handler.Get()) static_cast<IPoolHandler&>(*h).Init(); };
        auto deInit = [handler] { if (T* h = handler.Get()) static_cast<IPoolHandler&>(*h).Deinit(); };
        const auto registered = ContainerOf<T>().Register(item, init, deInit);
        registered->SaveToPool();
    }

    template <class T>
    void SaveItem(T& item) {
        auto found = _containers.find(std::type_index(typeid(T)));
        auto* container = found == _containers.end() ? nullptr : static_cast<PoolContainer<T>*>(found->second.get());
        if (const auto registered = container ? container->Save(item) : nullptr) return registered->SaveToPool();
        Log::TraceErrorFormat(LogTag::Utils, "Trying to save to pool item ({0}) which isn't registered!",
                              item.Object().Name());
    }

    template <class T>
    T* FindOne(const Check<T>& check, bool get, bool failSilent) {
        if (auto* container = FindContainer<T>()) {
            if (const auto item = container->GetOne(get ? IsFree : nullptr, check)) {
                if (get) item->GetFromPool();
                return item->CachedComponent();
            }
        }
        if (!failSilent) LogError("No free items for type {0}", Engine::TypeName<T>());
        return nullptr;
    }

    template <class T>
    const std::vector<T*>* FindAll(bool (*itemCheck)(const PoolItemBase&), const Check<T>& check, bool get) {
        auto* container = FindContainer<T>();
        if (!container) {
            LogError("No free items for type {0}", Engine::TypeName<T>());
            return nullptr;
        }
        // Indexed loops over copied handles: an item's Init may itself ask
        // the pool for items, or unregister an item.
        const auto& items = container->GetAll(itemCheck, check);
        if (get)
            for (std::size_t i = 0; i < items.size(); ++i) std::shared_ptr(items[i])->GetFromPool();
        auto& components = container->Components();
        components.clear();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (T* comp = items[i]->CachedComponent()) components.push_back(comp);
        return &components;
    }

    template <class T>
    void SaveAllItems() {
        auto* container = FindContainer<T>();
        if (!container) return;
        const auto& used = container->GetAll(IsInUse, nullptr);
        for (std::size_t i = 0; i < used.size(); ++i) std::shared_ptr(used[i])->SaveToPool();
    }

    static inline Engine::Ref<Pool> _instance;
    std::unordered_map<std::type_index, std::unique_ptr<PoolContainerBase>> _containers;
};

}  // namespace Quenzal::Utils
