#pragma once
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "events/Watcher.h"

namespace Quenzal::Events {

// A subscriber's member function bound to its object, with the class types
// erased so that one list holds the actions of every subscriber class.
//
// Two actions are equal when they name the same object (compared by its
// most-derived address, whatever base pointer was used) and the same member
// function: binding the same method on the same object again gives an equal
// action, so subscribing it again gives the same listing.
//
// The action never owns its object: the subscriber owns the subscription, and
// ends it before it is freed (holding it as a member does that). An object
// that is shared-owned (derives from std::enable_shared_from_this and is held
// by a std::shared_ptr, as every scene component is, also when it is bound
// through a base class that is not a component) is followed weakly: a call
// keeps it alive until the call returns, and an action whose object was freed
// calls nothing. Any other object is held by address only.
class Action {
public:
    // `T` is the payload; the method takes it by value or by const reference.
    template <class T, class Target, class Owner, class Arg>
    static Action Bind(Target* target, void (Owner::*method)(Arg)) {
        static_assert(std::is_base_of_v<Owner, Target>, "the method must belong to the target's class");
        static_assert(std::is_same_v<Arg, T> || std::is_same_v<Arg, const T&>,
                      "the method must take the payload by value or by const reference");
        using Method = void (Owner::*)(Arg);
        static_assert(sizeof(Method) <= sizeof(MethodSlot));

        Action action;
        action.target_ = static_cast<Owner*>(target);
        action.identity_ = MostDerived(target);
        action.owner_ = SharedOwner(target);
        action.shared_ = !action.owner_.expired();
        action.methodType_ = &typeid(Method);
        std::memcpy(action.method_.data(), &method, sizeof(Method));
        action.invoke_ = [](void* object, MethodSlot slot, const void* payload) {
            Method m;
            std::memcpy(&m, slot.data(), sizeof(Method));
            (static_cast<Owner*>(object)->*m)(*static_cast<const T*>(payload));
        };
        action.sameMethod_ = [](const MethodSlot& a, const MethodSlot& b) {
            Method ma, mb;
            std::memcpy(&ma, a.data(), sizeof(Method));
            std::memcpy(&mb, b.data(), sizeof(Method));
            return ma == mb;
        };
        return action;
    }

    // `payload` points at the payload type the action was bound for. The slot
    // is passed by value: the call may grow the list that holds this action.
    // Nothing when its shared-owned object was freed.
    void Invoke(const void* payload) const {
        const std::shared_ptr<const void> hold = owner_.lock();
        if (shared_ && !hold) return;
        invoke_(target_, method_, payload);
    }

    friend bool operator==(const Action& a, const Action& b) {
        return a.identity_ == b.identity_ && SameOwner(a, b) && *a.methodType_ == *b.methodType_ &&
               a.sameMethod_(a.method_, b.method_);
    }

private:
    // Large enough for any member function pointer of the Itanium ABI.
    struct Probe;
    using MethodSlot = std::array<std::byte, sizeof(void (Probe::*)())>;

    Action() = default;

    // A freed object's address may be taken by a new one: the owners tell them apart.
    static bool SameOwner(const Action& a, const Action& b) {
        return !a.owner_.owner_before(b.owner_) && !b.owner_.owner_before(a.owner_);
    }
    template <class Target>
    static const void* MostDerived(Target* target) {
        if constexpr (std::is_polymorphic_v<Target>)
            return dynamic_cast<const void*>(target);
        else
            return target;
    }
    template <class Target>
    static std::weak_ptr<const void> SharedOwner(Target* target) {
        if constexpr (requires { target->weak_from_this(); })
            return target->weak_from_this();
        else if (Engine::Component* component = Watcher::AsComponent(target))
            return component->weak_from_this();
        else
            return {};
    }

    void* target_ = nullptr;
    const void* identity_ = nullptr;
    std::weak_ptr<const void> owner_;
    bool shared_ = false;
    const std::type_info* methodType_ = nullptr;
    MethodSlot method_{};
    void (*invoke_)(void*, MethodSlot, const void*) = nullptr;
    bool (*sameMethod_)(const MethodSlot&, const MethodSlot&) = nullptr;
};

}  // namespace Quenzal::Events
