#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "common/PositionInfo.h"

namespace Velmoran::State {

// A cell blocker spread when a blocker breaks.
struct AnomalySpawnInfo {
    std::string Id;                              // "id", required
    float Delay = 0.0f;                          // "delay", seconds
    std::optional<Common::PositionInfo> Offset;  // "col" and "row"; none: the breaking blocker's cell

    AnomalySpawnInfo& Load(pugi::xml_node element);
    static AnomalySpawnInfo FromNode(pugi::xml_node element) { return AnomalySpawnInfo{}.Load(element); }
};

// A blocker kind of the common catalogue (element "anomaly" of "anomalies").
struct AnomalyInfo {
    std::string Id;                 // "id"
    int BreakOrder = 0;             // "break_order"; the common break order list decides instead
    bool CanContainItem = false;    // "can_contain_item"
    bool IsItemLocker = false;      // "is_item_locker"
    bool IsCellLocker = false;      // "is_cell_locker"
    bool IsDeliveryTarget = false;  // "is_delivery_target"
    std::string SpawnItemId;        // "spawn_item_id": item made in its cell when hit
    std::string SpawnCellAnomalyId; // "spawn_cell_anomaly_id": the next layer after a hit
    std::vector<AnomalySpawnInfo> SpawnCellAnomalies;  // each "spawn_cell_anomaly"

    AnomalyInfo() = default;
    explicit AnomalyInfo(std::string id) : Id(std::move(id)) {}

    AnomalyInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
