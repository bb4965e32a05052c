#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/instances/SceneInstance.h"
#include "core/pools/CloneComponent.h"
#include "core/pools/FindSceneFactory.h"
#include "core/pools/WaitingCopies.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/TypeName.h"
#include "platform/Vector.h"

namespace Tovask::CommonCore {

// Makes scene objects by copying templates registered under a key, and keeps
// a stock of copies made in advance ("prespawns") that later requests consume
// before any new copy is made. The scene holds one concrete factory per
// (TKey, TComp); the class-level operations reach it through the scene's
// single instance. Templates belong to whoever registered them; a copy handed
// out belongs to the caller and never comes back.
//   class ItemFactory : public Tovask::CommonCore::BasePrespawnFactory<std::string, BoardItem> { ... };
template <class TKey, class TComp>
class BasePrespawnFactory : public SceneInstance<BasePrespawnFactory<TKey, TComp>> {
    using Singleton = SceneInstance<BasePrespawnFactory<TKey, TComp>>;

public:
    // Tests a template or a waiting copy; an empty selector passes all.
    using Selector = std::function<bool(TComp&)>;

    // A copy of the first live template the selector passes, preferring a
    // waiting copy of that template's key that the selector passes too. Null,
    // without a message, when no template passes.
    static TComp* Create(const Selector& selector) {
        auto* factory = Factory();
        return factory ? factory->CreateBySelector(selector) : nullptr;
    }
    // A waiting copy of the key, else a new copy of its first live template,
    // placed under `parent` (null: the top of the scene) keeping its local
    // values, then at `worldPos` when given. Null, with an engine error, when
    // the key has neither.
    static TComp* Create(const TKey& key, Engine::GameObject* parent = nullptr,
                         std::optional<Engine::Vec3> worldPos = std::nullopt) {
        auto* factory = Factory();
        return factory ? factory->CreateByKey(key, Selector{}, parent, worldPos, false) : nullptr;
    }
    // Makes copies of the key's first live template (passing the selector)
    // until `count` of them wait. True when that many wait afterwards.
    static bool TryPrespawn(const TKey& key, int count) { return TryPrespawn(key, Selector{}, count); }
    static bool TryPrespawn(const TKey& key, const Selector& selector, int count) {
        auto* factory = Factory();
        if (!factory) return false;
        TComp* found = factory->FindTemplate(key, selector);
        return found && factory->Prespawn(*found, count);
    }
    // Registers the template, then makes copies until `prespawnCount` wait.
    static bool TryAddTemplate(TComp* templ, int prespawnCount) {
        auto* factory = Factory();
        if (!factory || !factory->AddTemplate(templ)) return false;
        return prespawnCount <= 0 || factory->Prespawn(*templ, prespawnCount);
    }

protected:
    // Registers InitalTemplates after taking the scene's slot; makes no copies.
    void OnCreate() override {
        Singleton::OnCreate();
        for (TComp* templ : InitalTemplates()) AddTemplate(templ);
    }

    // Templates to register when the factory is created (may be empty).
    virtual std::vector<TComp*> InitalTemplates() const = 0;
    // The key of a template; none for a template that cannot be registered.
    virtual std::optional<TKey> KeySelector(const TComp& comp) const = 0;
    // Whether waiting copies stay inactive until taken.
    virtual bool DeactivatePrespawnedObjects() const { return true; }
    // Where copies are made in advance; the factory's own object by default.
    virtual Engine::GameObject* PrespawnsParent() const { return &this->Object(); }

    // True when the template is registered after the call; each template is
    // registered once, in registration order.
    bool AddTemplate(TComp* templ) {
        if (!IsAlive(templ)) return false;
        const auto key = KeySelector(*templ);
        if (!key) return false;
        const Engine::Ref<TComp> entry(templ);
        auto& ofKey = TemplatesByKey[*key];
        if (std::find(ofKey.begin(), ofKey.end(), entry) == ofKey.end()) {
            ofKey.push_back(entry);
            AllTemplates.push_back(entry);
        }
        return true;
    }

    // `count` is a target for the live waiting copies of the template, not a
    // number to add: asking for 50 twice leaves 50.
    bool Prespawn(TComp& templ, int count) {
        if (count <= 0 || templ.IsDestroyed()) return false;
        const auto key = KeySelector(templ);
        if (!key) return false;
        auto& waiting = PrespawnsByKey[*key];
        for (int missing = count - waiting.CountOf(templ); missing > 0; --missing) {
            TComp* copy = CloneComponent(templ, PrespawnsParent());
            if (!copy) return false;
            waiting.Add(*copy, templ);
            if (DeactivatePrespawnedObjects()) copy->Object().SetActive(false);
        }
        return true;
    }

    std::vector<Engine::Ref<TComp>> AllTemplates;
    std::unordered_map<TKey, std::vector<Engine::Ref<TComp>>> TemplatesByKey;
    // Copies not yet handed out, per key, in order of making.
    std::unordered_map<TKey, WaitingCopies<TComp>> PrespawnsByKey;

private:
    static BasePrespawnFactory* Factory() { return FindSceneFactory<Singleton, TComp>(); }

    TComp* CreateBySelector(const Selector& selector) {
        TComp* templ = FirstAlive(AllTemplates, selector);
        if (!templ) return nullptr;
        const auto key = KeySelector(*templ);
        return key ? CreateByKey(*key, selector, nullptr, std::nullopt, false) : nullptr;
    }

    TComp* CreateByKey(const TKey& key, const Selector& selector, Engine::GameObject* parent,
                       std::optional<Engine::Vec3> worldPos, bool failSilent) {
        TComp* result = TakePrespawn(key, selector);
        if (!result) {
            if (TComp* templ = FindTemplate(key, selector)) result = CloneComponent(*templ);
        }
        if (!result) {
            if (!failSilent) LogCreateError(key, static_cast<bool>(selector));
            return nullptr;
        }
        Place(*result, parent, worldPos);
        return result;
    }

    // The first live waiting copy of the key that passes, out of the stock
    // and switched on when its template is.
    TComp* TakePrespawn(const TKey& key, const Selector& selector) {
        auto found = PrespawnsByKey.find(key);
        if (found == PrespawnsByKey.end()) return nullptr;
        typename WaitingCopies<TComp>::Entry taken;
        const auto passes = [&selector](TComp& copy) { return !selector || selector(copy); };
        // Out of the stock before activation runs any of the copy's code.
        if (!found->second.TakeFirst(passes, taken)) return nullptr;
        TComp* copy = taken.copy.Get();
        if (IsNeedActivate(taken)) copy->Object().SetActive(true);
        return copy;
    }

    TComp* FindTemplate(const TKey& key, const Selector& selector) const {
        auto found = TemplatesByKey.find(key);
        return found == TemplatesByKey.end() ? nullptr : FirstAlive(found->second, selector);
    }

    // A copy of an inactive template stays inactive, as a fresh clone of it would.
    bool IsNeedActivate(const typename WaitingCopies<TComp>::Entry& prespawn) const {
        return DeactivatePrespawnedObjects() && prespawn.copy && prespawn.templ &&
               prespawn.templ->Object().ActiveSelf();
    }

    static TComp* FirstAlive(const std::vector<Engine::Ref<TComp>>& list, const Selector& selector) {
        for (const auto& entry : list) {
            TComp* comp = entry.Get();
            if (comp && (!selector || selector(*comp))) return comp;
        }
        return nullptr;
    }

    static bool IsAlive(const TComp* comp) { return comp && !comp->IsDestroyed(); }

    // A null parent moves the copy out from under the factory to the top of the scene.
    static void Place(TComp& comp, Engine::GameObject* parent, std::optional<Engine::Vec3> worldPos) {
        comp.Object().SetParent(parent, false);
        if (worldPos) comp.Object().SetPosition(*worldPos);
    }

    static void LogCreateError(const TKey& key, bool customSelector) {
        std::ostringstream text;
        text << "Can't create " << Engine::TypeName<TComp>() << " with key = '" << key
             << "' custom selector: " << (customSelector ? "True" : "False");
        Engine::Debug::LogError(text.str());
    }
};

}  // namespace Tovask::CommonCore
