#pragma once
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "platform/Component.h"

namespace Quenzal::Utils {

// Registry of every enabled component of type T: a component is a member
// exactly while it is enabled on an active object. Destroying a component
// disables it first, so the registry never holds a destroyed one.
//   class Tooltip : public Quenzal::Utils::InstancesHolder<Tooltip> { ... };
template <class T>
class InstancesHolder : public Engine::Component {
public:
    // Enumeration order is unspecified.
    static const std::unordered_set<T*>& Instances() { return _instances; }

    // Clears `list`, then appends every member.
    static void ExtractInstancesToList(std::vector<T*>& list) {
        list.clear();
        list.reserve(_instances.size());
        list.insert(list.end(), _instances.begin(), _instances.end());
    }
    // As ExtractInstancesToList, then sorts by `less` (not stable).
    template <class Compare>
    static void ExtractInstancesToSortedList(std::vector<T*>& list, Compare less) {
        ExtractInstancesToList(list);
        std::sort(list.begin(), list.end(), less);
    }

protected:
    void OnActivated() override { _instances.insert(static_cast<T*>(this)); }
    void OnDeactivated() override { _instances.erase(static_cast<T*>(this)); }

private:
    static inline std::unordered_set<T*> _instances;
};

}  // namespace Quenzal::Utils
