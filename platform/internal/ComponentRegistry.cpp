#include "platform/internal/ComponentRegistry.h"

#include <exception>
#include <string>

#include "platform/Component.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/TypeName.h"

namespace Engine {

namespace {

void LogStepFailure(Component& component, std::string_view stepName, std::string_view what) {
    std::string message = "Exception in " + ShortTypeName(typeid(component)) + "." + std::string(stepName) + ": " +
                          std::string(what);
    Debug::LogException(message, &component.Object());
}

}  // namespace

void ComponentRegistry::Add(Component& component) {
    if (component.registryIndex_ != Component::kUnregistered) return;
    component.registryIndex_ = entries_.size();
    entries_.push_back(&component);
    if (!component.begun_) ++unbegun_;
}

void ComponentRegistry::Remove(Component& component) {
    std::size_t index = component.registryIndex_;
    if (index == Component::kUnregistered) return;
    component.registryIndex_ = Component::kUnregistered;
    entries_[index] = nullptr;
    if (!component.begun_) --unbegun_;
    ++holes_;
    CloseHoles();
}

template <class Step>
void ComponentRegistry::Walk(std::string_view stepName, bool includeAdded, Step step) {
    ++walking_;
    const std::size_t initialCount = entries_.size();
    for (std::size_t i = 0; i < (includeAdded ? entries_.size() : initialCount); ++i) {
        Component* component = entries_[i];
        if (!component || !component->IsActiveAndEnabled()) continue;
        try {
            step(*component);
        } catch (const std::exception& e) {
            LogStepFailure(*component, stepName, e.what());
        } catch (...) {
            LogStepFailure(*component, stepName, "unknown exception");
        }
    }
    --walking_;
    CloseHoles();
}

void ComponentRegistry::RunBegin() {
    if (unbegun_ == 0) return;
    Walk("OnBegin", true, [this](Component& c) {
        if (c.begun_) return;
        c.begun_ = true;
        --unbegun_;
        c.OnBegin();
    });
}

void ComponentRegistry::RunUpdate() {
    Walk("OnUpdate", false, [](Component& c) {
        if (c.begun_) c.OnUpdate();
    });
}

void ComponentRegistry::RunLateUpdate() {
    Walk("OnLateUpdate", false, [](Component& c) {
        if (c.begun_) c.OnLateUpdate();
    });
}

void ComponentRegistry::ForEachActive(std::string_view stepName, const std::function<void(Component&)>& step) {
    Walk(stepName, false, step);
}

Component* ComponentRegistry::FindFirst(const std::function<bool(Component&)>& matches) const {
    for (Component* component : entries_)
        if (component && component->IsActiveAndEnabled() && matches(*component)) return component;
    return nullptr;
}

void ComponentRegistry::CloseHoles() {
    // Closing holes costs a pass, so wait until a good share of the list is holes.
    if (walking_ > 0 || holes_ == 0 || holes_ * 4 < entries_.size()) return;
    std::size_t kept = 0;
    for (Component* component : entries_) {
        if (!component) continue;
        component->registryIndex_ = kept;
        entries_[kept++] = component;
    }
    entries_.resize(kept);
    holes_ = 0;
}

}  // namespace Engine
