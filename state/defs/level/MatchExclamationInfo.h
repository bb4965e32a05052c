#pragma once
#include <pugixml.hpp>

namespace Velmoran::State {

// A match-size threshold of the exclamations shown after matches.
struct MatchExclamationInfo {
    int MatchedItemsCount = -1;  // "matched_items_count"

    MatchExclamationInfo& Load(pugi::xml_node element);
    static MatchExclamationInfo FromNode(pugi::xml_node element) { return MatchExclamationInfo{}.Load(element); }
};

}  // namespace Velmoran::State
