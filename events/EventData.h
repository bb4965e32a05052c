#pragma once
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Quenzal::Events {

// One payload type of the bus with its watchers, as listed by EventHelper::Fill.
struct EventData {
    explicit EventData(std::type_index type) : Type(type) {
        ComponentWatchers.reserve(100);
        OtherWatchers.reserve(100);
    }

    std::string Name;  // the payload type's full name
    std::type_index Type;
    std::vector<Engine::Ref<Engine::Component>> ComponentWatchers;
    std::vector<std::string> OtherWatchers;  // type names of the other watchers
};

}  // namespace Quenzal::Events
