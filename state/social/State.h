#pragma once
#include <string>

#include <pugixml.hpp>

namespace Quenzal::State::Social {

// The signed-in player's social user id; empty while signed out.
struct State {
    std::string FacebookId;  // "user_id"

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
};

}  // namespace Quenzal::State::Social
