/*
 * Writes the starting number at once, so the label is right during the delay, then lets a tween
 * rewrite it step by step.
 */
#include "windows/CountingText.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/utils/CompositeFormat.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::UI {

void CountTo(const Engine::Ref<Engine::Label>& label, int from, int to, float delay, float seconds,
             const std::string& format) {
    // The tween's getter and setter outlive this call, so they share the current value on the
    // heap.
    auto value = std::make_shared<float>(static_cast<float>(from));
    auto write = [label, format](float v) {
        // Rounds to the nearest whole number: 3.6 shows as 4.
        if (auto* l = label.Get()) l->SetText(Quenzal::Utils::Format(format, static_cast<int>(std::lround(v))));
    };
    write(*value);
    Engine::Tweens::To<float>(
        [value] { return *value; },
        [value, write](float v) {
            *value = v;
            write(v);
        },
        static_cast<float>(to), seconds)
        ->SetDelay(delay);
}

}  // namespace Velmoran::Game::UI
