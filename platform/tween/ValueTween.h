#pragma once
#include <functional>
#include <utility>

#include "platform/tween/Lerp.h"
#include "platform/tween/Tween.h"

namespace Engine {

// A tween of one value through a getter and a setter: from the value the
// getter gives when the tween starts to `end` (or, relative, to that value
// plus `end`, for values that add up).
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter get, Setter set, T end, float duration, bool relative = false)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end), relative_(relative) {}

protected:
    void OnStartup() override {
        start_ = get_();
        if constexpr (requires(T a, T b) { a + b; })
            if (relative_) end_ = start_ + end_;
    }
    void Apply(float e) override { set_(Lerp(start_, end_, e)); }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    bool relative_;
};

}  // namespace Engine
