#pragma once
#include <functional>
#include <utility>

#include "platform/tween/Tween.h"

namespace Engine {

// Base of the tweens that read and write one value through a getter and a
// setter (a position, an alpha, any property).
template <class T>
class PropertyTween : public Tween {
protected:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    PropertyTween(Getter get, Setter set, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)) {}

    Getter get_;
    Setter set_;
};

}  // namespace Engine
