#pragma once
#include <pugixml.hpp>

namespace Quenzal::State::Download {

// Whether the player already chose between the local and the cloud save
// since signing in.
struct State {
    bool IsResolved = false;  // "is_resolved"

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
};

}  // namespace Quenzal::State::Download
