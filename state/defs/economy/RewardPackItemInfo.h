#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

namespace Velmoran::State {

// A pack of rewards (element "rewards" of "daily_rewards_packs").
struct RewardPackItemInfo {
    std::string Name;

    RewardPackItemInfo() = default;
    explicit RewardPackItemInfo(std::string id) : Name(std::move(id)) {}

    RewardPackItemInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
