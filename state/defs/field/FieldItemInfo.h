#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

namespace Velmoran::State {

// An item kind of the common catalogue (element "item" of "field_items").
struct FieldItemInfo {
    std::string Id;                  // "id"
    bool CanAppearInBowler = false;  // "can_appear_in_bowler": a matchable colour
    std::string EmbeddedAnomaly;     // "embedded_anomaly": blocker kind built into the item

    FieldItemInfo() = default;
    explicit FieldItemInfo(std::string id) : Id(std::move(id)) {}

    FieldItemInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
