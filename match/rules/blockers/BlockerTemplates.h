#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "state/defs/common/CommonInfo.h"

#include "match/model/BlockerFlightSettings.h"
#include "match/model/ItemKinds.h"
#include "match/rules/blockers/CellBlockerKind.h"
#include "match/rules/blockers/ItemBlockerType.h"

namespace Velmoran::Game::Match {

// What the template of a cell blocker sets: its kind, identity, goals and
// size, and, for a blocker whose picture stays after its break, the flight
// that takes that picture into the goal panel.
struct CellBlockerTemplate {
    std::string Id;
    CellBlockerKind Kind = CellBlockerKind::Box;
    std::string GoalId;        // empty: the id
    std::string FutureGoalId;  // empty: the id
    int Width = 1;
    int Height = 1;
    std::optional<BlockerFlightSettings> Flight{};  // none: it lands on the panel at once
};

// What the template of an item blocker sets.
struct ItemBlockerTemplate {
    std::string Id;
    ItemBlockerType Kind = ItemBlockerType::Bubble;
    std::string GoalId;
    std::string FutureGoalId;
};

// The blocker templates a level can make, keyed by blocker id: the two
// factories of the board's blockers. The kinds with a fixed identity (chest,
// its lids, dirt, yarn, bubble, cake, yarn balls) keep their ids; the others
// take theirs from the template.
class BlockerTemplates {
public:
    // The templates the shipped content uses.
    static BlockerTemplates Shipped();

    void Add(CellBlockerTemplate cell);
    void Add(ItemBlockerTemplate item);

    // Null, after "Can't create CellAnomaly with key = '<id>' custom
    // selector: False", for an id without template.
    const CellBlockerTemplate* CreateCell(const std::string& id) const;
    // Registers, with its kind's flags, every item blocker that has both a
    // definition and a template.
    void RegisterItemBlockers(ItemKinds& kinds, const State::CommonInfo& common) const;
    // Silent look-ups.
    const CellBlockerTemplate* FindCell(const std::string& id) const;
    const ItemBlockerTemplate* FindItem(const std::string& id) const;

private:
    std::unordered_map<std::string, CellBlockerTemplate> cells_;
    std::unordered_map<std::string, ItemBlockerTemplate> items_;
};

}  // namespace Velmoran::Game::Match
