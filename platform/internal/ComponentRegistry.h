#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

// Every created scene component of one Runtime, in creation order: the order
// of OnBegin, the per-frame steps, the application notifications and
// FindFirstOfType. Template components are never listed.
//
// A walk sees components added while it runs only when asked to (OnBegin
// does, so objects made in an OnBegin begin in the same frame); removed ones
// leave a hole that is closed once no walk is running.
class ComponentRegistry {
public:
    void Add(Component& component);
    void Remove(Component& component);
    std::size_t Count() const { return entries_.size() - holes_; }

    // Frame phases, over active-and-enabled components.
    void RunBegin();
    void RunUpdate();
    void RunLateUpdate();
    // `step` on every active-and-enabled component; a throwing step is logged.
    void ForEachActive(std::string_view stepName, const std::function<void(Component&)>& step);

    // The first active-and-enabled component that matches, or null.
    Component* FindFirst(const std::function<bool(Component&)>& matches) const;

private:
    template <class Step>
    void Walk(std::string_view stepName, bool includeAdded, Step step);
    void CloseHoles();

    std::vector<Component*> entries_;
    std::size_t holes_ = 0;
    // Listed components still waiting for OnBegin; while none does, RunBegin
    // has nothing to walk.
    std::size_t unbegun_ = 0;
    int walking_ = 0;
};

}  // namespace Engine
