/*
 * Counts down idle time and makes the registered glints shine when it runs out. Glints are held by
 * reference wrappers that can go empty, so dead ones are passed over when shining and swept out at
 * the next Unregister.
 */
#include "match/flow/signals/GlintsController.h"

#include <algorithm>

namespace Velmoran::Game::Match {

using Tovask::Helpers::GlintActivator;

GlintsController::~GlintsController() {
    // A later controller may have taken over the registry, and its claim must stay.
    if (GlintActivator::Registry == this) GlintActivator::Registry = nullptr;
}

void GlintsController::Init(float repeat) {
    GlintActivator::Registry = this;
    repeat_ = repeat;
    if (repeat > 0.0f) timeToShow_ = repeat;
}

void GlintsController::Update(float deltaTime) {
    if (!timeToShow_) return;
    if (isInterrupted_()) {
        timeToShow_ = repeat_;
        return;
    }
    *timeToShow_ -= deltaTime;
    if (*timeToShow_ > 0.0f) return;
    ShowGlints();
    // Overshoot is dropped: with a repeat of 5, a frame ending at -0.2 still starts the next wait
    // at 5.
    timeToShow_ = repeat_;
}

void GlintsController::Register(GlintActivator& glint) {
    if (glint.IsDestroyed()) return;
    const auto same = [&](const Engine::Ref<GlintActivator>& ref) { return ref.Get() == &glint; };
    if (std::none_of(glints_.begin(), glints_.end(), same)) glints_.emplace_back(&glint);
}

void GlintsController::Unregister(GlintActivator& glint) {
    std::erase_if(glints_, [&](const Engine::Ref<GlintActivator>& ref) { return !ref || ref.Get() == &glint; });
}

void GlintsController::ShowGlints() {
    // A glint may register or unregister others while it shines: walk a copy.
    const auto glints = glints_;
    for (const auto& glint : glints)
        if (GlintActivator* live = glint.Get()) live->ShowGlint();
}

}  // namespace Velmoran::Game::Match
