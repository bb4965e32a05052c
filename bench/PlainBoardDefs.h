#pragma once
// Definitions of a plain 9x9 board shared by the board benchmarks: every cell
// open, a spawn on each top cell, and a spawn table of `colours` colours.
#include <string>

#include "state/defs/common/CommonInfo.h"
#include "state/defs/field/LevelFieldInfo.h"
#include "state/defs/level/LevelInfo.h"

namespace Bench {

inline void DefinePlain9x9(Velmoran::State::LevelFieldInfo& field, Velmoran::State::LevelInfo& level,
                           Velmoran::State::CommonInfo& common, int colours) {
    namespace State = Velmoran::State;
    field.Id = "bench_9x9";
    field.Cols = field.Rows = 9;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            State::CellInfo cell;
            cell.Pos = {col, row};
            field.Cells.push_back(cell);
        }
    for (int col = 0; col < 9; ++col) field.Spawns.push_back({col, 8});
    level.FieldId = field.Id;
    for (int i = 0; i < colours; ++i) {
        const std::string id = "c" + std::to_string(i);
        State::FieldItemInfo item(id);
        item.CanAppearInBowler = true;
        common.FieldItems.Set(id, item);
        State::ItemSpawnInfo spawn;
        spawn.Id = id;
        level.Settings.FieldItems.push_back(spawn);
    }
}

}  // namespace Bench
