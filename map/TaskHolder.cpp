/*
 * Turns a task's progress into animator triggers on its own object; the animator is looked up at
 * creation and checked again before each trigger.
 */
#include "map/TaskHolder.h"

#include <stdexcept>

#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

void TaskHolder::OnCreate() {
    anim_ = Object().GetComponent<Engine::Animator>();
    // The result is dropped: the call makes a missing animator fail here, not at the first
    // trigger.
    Anim();
}

Engine::Animator& TaskHolder::Anim() {
    auto* anim = anim_.Get();
    if (!anim) throw std::runtime_error("animator component is null on " + Object().Name());
    return *anim;
}

void TaskHolder::Init(bool completed) {
    if (completed) Anim().SetTrigger(QUEST_START_DONE);
    else if (!QUEST_START_UNDONE.empty()) Anim().SetTrigger(QUEST_START_UNDONE);
}

void TaskHolder::FadeIn() { Anim().SetTrigger("fadein"); }

void TaskHolder::OnTaskComplete() { Anim().SetTrigger(QUEST_DO_KEY); }

}  // namespace Velmoran::Game::Map
