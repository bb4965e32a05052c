/*
 * Drives a slider from a per-frame routine: Load creeps until FinishLoad sets complete_, then
 * eases the rest of the way to 1.
 */
#include "app/scenes/FakeProgress.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace Velmoran::UI {

void FakeProgress::OnCreate() { slider_ = Object().GetComponent<Engine::Slider>(); }

Engine::Routine FakeProgress::Load() {
    co_await Engine::EndOfFrame{};
    while (!complete_) {
        const float dt = Engine::Time::DeltaTime();
        SetValue(value_ + (value_ < SLOW_FROM ? dt : dt / SLOWLY_LOADING_SPEED_MODIFIER));
        co_await Engine::EndOfFrame{};
    }
    float t = 0;
    while (value_ < 1) {
        t = std::clamp(t + Engine::Time::DeltaTime(), 0.0f, 1.0f);
        // Each frame closes a growing fraction t of the gap: from 0.8 with t at 0.5 to 0.9, and
        // all of it at t 1.
        SetValue(value_ + (1 - value_) * t);
        co_await Engine::EndOfFrame{};
    }
}

void FakeProgress::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    if (slider_) slider_->SetValue(value_);
}

}  // namespace Velmoran::UI
