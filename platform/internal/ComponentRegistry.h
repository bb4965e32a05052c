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
// The frame visits only what has work: the components waiting for OnBegin
// that are active and enabled, and those whose type replaces a per-frame
// step (each step keeps its own list, in creation order too).
//
// A step's walk leaves components added while it runs for the next frame;
// OnBegin's sees them, so objects made in an OnBegin begin in the same
// frame. Removed ones leave a hole that is closed once no walk is running.
class ComponentRegistry {
public:
    ComponentRegistry();
    void Add(Component& component);
    void Remove(Component& component);
    std::size_t Count() const { return all_.entries.size() - all_.holes; }
    // A listed component that has not begun became active and enabled.
    void QueueBegin(Component& component);
    // A listed component's activity changed: its per-frame steps follow.
    void RefreshSteps(const Component& component);

    // Frame phases, over active-and-enabled components.
    void RunBegin();
    void RunUpdate();
    void RunLateUpdate();
    // `step` on every active-and-enabled component; a throwing step is logged.
    void ForEachActive(std::string_view stepName, const std::function<void(Component&)>& step);

    // The first active-and-enabled component that matches, or null.
    Component* FindFirst(const std::function<bool(Component&)>& matches) const;

private:
    // Components in creation order, each knowing its place in the list.
    // Beside each, whether it takes a step's list's step now (active and
    // enabled, begun): a walk reads no component that has nothing to do,
    // and these flags lie together, where the components are spread out.
    struct List {
        std::size_t Component::*slot;
        std::vector<Component*> entries{};
        std::vector<unsigned char> runs{};
        std::size_t holes = 0;
    };

    static void AddTo(List& list, Component& component);
    static void RemoveFrom(List& list, Component& component);
    template <class Step>
    void Walk(List& list, std::string_view stepName, const Step& step);
    template <class Step>
    void WalkSteps(List& list, std::string_view stepName, const Step& step);
    void CloseHoles();
    static void CloseHoles(List& list);

    List all_;
    List updates_;
    List lateUpdates_;
    // Active-and-enabled components that have not begun; while none does,
    // RunBegin has nothing to do. `later_` holds, during RunBegin, those
    // that are to begin in the next frame's.
    std::vector<Component*> queued_;
    std::vector<Component*> later_;
    int walking_ = 0;
};

}  // namespace Engine
