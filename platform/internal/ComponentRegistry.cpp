/*
 * Keeps the components in the order they were added and runs their frame steps. Each List pairs
 * its entries with `runs` flags, and each component stores its own slot in each list, so removal
 * needs no search. Removal leaves a null hole, because a step may remove components while a walk
 * is going over the same list; the holes are closed once no walk is running. A new component waits
 * in queued_ until RunBegin calls its OnBegin, and its update steps run only after that. An
 * exception from a step is logged and the walk goes on.
 */
#include "platform/internal/ComponentRegistry.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "platform/Component.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/TypeName.h"

namespace Engine {

namespace {

// How many entries ahead WalkSteps fetches components into the cache.
constexpr std::size_t kFetchAhead = 8;

void LogStepFailure(Component& component, std::string_view stepName, std::string_view what) {
    std::string message = "Exception in " + ShortTypeName(typeid(component)) + "." + std::string(stepName) + ": " +
                          std::string(what);
    Debug::LogException(message, &component.Object());
}

// Runs a frame-loop step, logging what escapes it.
template <class Step>
void RunStep(Component& component, std::string_view stepName, const Step& step) {
    try {
        step(component);
    } catch (const std::exception& e) {
        LogStepFailure(component, stepName, e.what());
    } catch (...) {
        LogStepFailure(component, stepName, "unknown exception");
    }
}

}  // namespace

// Each list is given the component member that holds its slot, which lets the same code serve all
// three.
ComponentRegistry::ComponentRegistry()
    : all_{&Component::registryIndex_},
      updates_{&Component::updateIndex_},
      lateUpdates_{&Component::lateUpdateIndex_} {}

void ComponentRegistry::Add(Component& component) {
    // A second Add changes nothing; the slot in all_ doubles as the mark of being registered.
    if (component.registryIndex_ != Component::kUnregistered) return;
    AddTo(all_, component);
    if (component.updates_) AddTo(updates_, component);
    if (component.lateUpdates_) AddTo(lateUpdates_, component);
    QueueBegin(component);
}

void ComponentRegistry::Remove(Component& component) {
    if (component.registryIndex_ == Component::kUnregistered) return;
    for (List* list : {&all_, &updates_, &lateUpdates_}) RemoveFrom(*list, component);
    // The flag saves a search through the queues for components that aren't in them. Entries
    // become null instead of being erased, as RunBegin may be indexing into queued_ right now.
    if (component.beginQueued_) {
        component.beginQueued_ = false;
        for (auto* queue : {&queued_, &later_})
            std::replace(queue->begin(), queue->end(), &component, static_cast<Component*>(nullptr));
    }
    CloseHoles();
}

void ComponentRegistry::QueueBegin(Component& component) {
    // An inactive component is not queued, so QueueBegin has to be called again once it becomes
    // active.
    if (component.begun_ || component.beginQueued_ || component.registryIndex_ == Component::kUnregistered ||
        !component.IsActiveAndEnabled())
        return;
    component.beginQueued_ = true;
    queued_.push_back(&component);
}

void ComponentRegistry::RefreshSteps(const Component& component) {
    // `runs` is a copy of this condition, so whoever changes live_ or begun_ must call
    // RefreshSteps, or the update walks go by the old value.
    const bool runs = component.live_ && component.begun_;
    for (List* list : {&updates_, &lateUpdates_})
        if (const std::size_t slot = component.*list->slot; slot != Component::kUnregistered) list->runs[slot] = runs;
}

void ComponentRegistry::AddTo(List& list, Component& component) {
    component.*list.slot = list.entries.size();
    list.entries.push_back(&component);
    list.runs.push_back(component.live_ && component.begun_);
}

void ComponentRegistry::RemoveFrom(List& list, Component& component) {
    std::size_t& slot = component.*list.slot;
    if (slot == Component::kUnregistered) return;
    list.entries[slot] = nullptr;
    // WalkSteps tests this flag and not the pointer, so a hole must never be left with it set.
    list.runs[slot] = false;
    slot = Component::kUnregistered;
    ++list.holes;
}

template <class Step>
void ComponentRegistry::Walk(List& list, std::string_view stepName, const Step& step) {
    // A counter and not a flag, since a step may start another walk; holes close when the
    // outermost one ends.
    ++walking_;
    // Components added during the walk wait for the next frame.
    const std::size_t count = list.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list.entries[i];
        // Activity is asked right before each step, so a component switched off by an earlier one
        // is skipped.
        if (component && component->IsActiveAndEnabled()) RunStep(*component, stepName, step);
    }
    --walking_;
    CloseHoles();
}

template <class Step>
void ComponentRegistry::WalkSteps(List& list, std::string_view stepName, const Step& step) {
    ++walking_;
    const std::size_t count = list.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The components lie apart in memory: the next ones are fetched while this one runs.
        if (i + kFetchAhead < count) __builtin_prefetch(list.entries[i + kFetchAhead]);
        // Skipping by the flag avoids touching the component's memory. Entries are reached by
        // index because a step may add components and make the vectors reallocate.
        if (list.runs[i]) RunStep(*list.entries[i], stepName, step);
    }
    --walking_;
    CloseHoles();
}

// As a walk over every component in creation order would: one queued while
// it runs begins in this frame when it comes after the walk's place, else
// in the next frame's.
void ComponentRegistry::RunBegin() {
    if (queued_.empty()) return;
    ++walking_;
    // Slots in all_ grow in the order of adding and cannot shift here, since walking_ holds off
    // CloseHoles. That keeps `reached` comparable throughout.
    const auto place = [](const Component* c) { return c ? c->registryIndex_ : 0; };
    const auto byCreation = [&place](const Component* a, const Component* b) { return place(a) < place(b); };
    std::size_t sorted = 0;
    std::optional<std::size_t> reached;  // the walk's place in creation order
    for (std::size_t i = 0; i < queued_.size(); ++i) {
        // Components queued by a running OnBegin land behind `sorted` and are sorted once the
        // earlier ones are done. If component 3 queues 6 and 1, they are sorted to 1, 6; then 1
        // lies before 3 and goes to later_, while 6 begins now.
        if (i == sorted) {
            std::sort(queued_.begin() + static_cast<std::ptrdiff_t>(i), queued_.end(), byCreation);
            sorted = queued_.size();
        }
        Component* component = std::exchange(queued_[i], nullptr);
        if (!component) continue;
        if (reached && component->registryIndex_ < *reached) {
            // beginQueued_ stays set, so it isn't queued twice and Remove still looks for it in
            // later_.
            later_.push_back(component);
            continue;
        }
        component->beginQueued_ = false;
        reached = component->registryIndex_;
        // A component switched off while it waited loses its place and has to be queued again.
        if (component->begun_ || !component->IsActiveAndEnabled()) continue;
        // Set before the call, so an OnBegin that throws is not repeated and the updates still
        // start.
        component->begun_ = true;
        RefreshSteps(*component);
        RunStep(*component, "OnBegin", [](Component& c) { c.OnBegin(); });
    }
    queued_.clear();
    // Postponed components become the queue of the next RunBegin, and later_ is left empty.
    std::swap(queued_, later_);
    --walking_;
    CloseHoles();
}

void ComponentRegistry::RunUpdate() {
    WalkSteps(updates_, "OnUpdate", [](Component& c) { c.OnUpdate(); });
}

void ComponentRegistry::RunLateUpdate() {
    WalkSteps(lateUpdates_, "OnLateUpdate", [](Component& c) { c.OnLateUpdate(); });
}

void ComponentRegistry::ForEachActive(std::string_view stepName, const std::function<void(Component&)>& step) {
    // Goes over all_, so it also reaches active components that have not begun.
    Walk(all_, stepName, step);
}

Component* ComponentRegistry::FindFirst(const std::function<bool(Component&)>& matches) const {
    // `matches` must not add or remove components: the loop holds iterators and does not raise
    // walking_.
    for (Component* component : all_.entries)
        if (component && component->IsActiveAndEnabled() && matches(*component)) return component;
    return nullptr;
}

void ComponentRegistry::CloseHoles() {
    if (walking_ > 0) return;
    for (List* list : {&all_, &updates_, &lateUpdates_}) CloseHoles(*list);
}

void ComponentRegistry::CloseHoles(List& list) {
    // Closing holes costs a pass, so wait until a good share of the list is holes.
    if (list.holes == 0 || list.holes * 4 < list.entries.size()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        Component* component = list.entries[i];
        if (!component) continue;
        // Components move down in order and `kept` never passes `i`, so no unread entry is
        // overwritten. The slot has to follow the move, or a later removal would clear another
        // component's entry.
        component->*list.slot = kept;
        list.runs[kept] = list.runs[i];
        list.entries[kept++] = component;
    }
    list.entries.resize(kept);
    list.runs.resize(kept);
    list.holes = 0;
}

}  // namespace Engine
