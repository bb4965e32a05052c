#pragma once
#include <string>

#include <pugixml.hpp>

namespace Velmoran::State {

// One entry of a level's item spawn table. The board reads the limits only
// when they are above 0 and draws a negative weight as 0.
struct ItemSpawnInfo {
    std::string Id;         // "item_id"
    float Weight = 1.0f;    // "weight"
    int TotalCount = -1;    // "total_count": at most this many in the level
    int OneTimeCount = -1;  // "one_time_count": this many on the board at once

    ItemSpawnInfo& Load(pugi::xml_node element);
    static ItemSpawnInfo FromNode(pugi::xml_node element) { return ItemSpawnInfo{}.Load(element); }
};

// One entry of a level's item blocker spawn table, tried in table order.
struct ItemAnomalySpawnInfo {
    std::string Id;            // "id"
    float Probability = 0.0f;  // "probability", per spawned item that can carry a blocker
    int TotalCount = -1;       // "total_count"
    int OneTimeCount = -1;     // "one_time_count"

    ItemAnomalySpawnInfo& Load(pugi::xml_node element);
    static ItemAnomalySpawnInfo FromNode(pugi::xml_node element) { return ItemAnomalySpawnInfo{}.Load(element); }
};

}  // namespace Velmoran::State
