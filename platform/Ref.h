#pragma once
#include <cstddef>
#include <memory>

namespace Engine {

// Non-owning handle to a scene object or component. It reads as null once its
// target is destroyed (or freed) and never comes back to life: single-instance
// lookups and caches all rely on that.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : target_(target), raw_(target.get()) {}
    // T derives from enable_shared_from_this (GameObject, Component).
    Ref(T* target) {
        if (!target) return;
        target_ = std::static_pointer_cast<T>(target->shared_from_this());
        raw_ = target;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Lock()) {}

    // The target, or null when it was destroyed. Scene objects live on the
    // main thread, so a target still owned is read without taking a share.
    T* Get() const { return raw_ && !target_.expired() && !raw_->IsDestroyed() ? raw_ : nullptr; }
    std::shared_ptr<T> Lock() const {
        auto p = target_.lock();
        return (p && !p->IsDestroyed()) ? p : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref& r, std::nullptr_t) { return !r; }
    // Two handles are equal when they name the same live target, or both are null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    void Reset() {
        target_.reset();
        raw_ = nullptr;
    }

private:
    std::weak_ptr<T> target_;
    T* raw_ = nullptr;  // the target's address, read only while target_ holds
};

}  // namespace Engine
