#pragma once
#include <functional>
#include <utility>

#include "platform/tween/Lerp.h"
#include "platform/tween/PropertyTween.h"

namespace Engine {

// A tween of one value through a getter and a setter: from the value the
// getter gives when the tween starts to `end` (or, relative, to that value
// plus `end`, for values that add up).
template <class T>
class ValueTween final : public PropertyTween<T> {
public:
    using typename PropertyTween<T>::Getter;
    using typename PropertyTween<T>::Setter;

    ValueTween(Getter get, Setter set, T end, float duration, bool relative = false)
        : PropertyTween<T>(std::move(get), std::move(set), duration), end_(end), relative_(relative) {}

protected:
    void OnStartup() override {
        start_ = this->get_();
        if constexpr (requires(T a, T b) { a + b; })
            if (relative_) end_ = start_ + end_;
    }
    void Apply(float e) override { this->set_(Lerp(start_, end_, e)); }

private:
    T start_{};
    T end_;
    bool relative_;
};

}  // namespace Engine
