#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "match/model/IdIndex.h"
#include "common/PowerupKind.h"
#include "state/defs/common/CommonInfo.h"
#include "state/defs/level/LevelInfo.h"

namespace Velmoran::Game::Match {

// What the board knows of an item id: whether items of it can be made (a
// registered kind) and, for those, what they are.
struct ItemKind {
    bool Registered = false;
    bool IsColourItem = false;                     // takes part in matches while its blocker lets it
    bool CanAppearInBowler = false;                // an ordinary matchable colour of the spawn choice
    PowerupKind Powerup = PowerupKind::INVALID;    // a powerup item
    IdIndex EmbeddedBlocker = NoId;                // item blocker every item of the kind carries
};

// What the board knows of an item-blocker id. The hit flags are the kind's
// own and are set by whoever registers the kind; a plain definition lets its
// item neither match nor break by powerups.
struct ItemBlockerKind {
    bool Registered = false;
    const State::AnomalyInfo* Info = nullptr;
    bool CanMatch = false;
    bool BreaksByPowerup = false;
    bool IsDeliveryTarget() const { return Info != nullptr && Info->IsDeliveryTarget; }
};

// The kind registry of one level: every id the level may meet, interned to a
// small index, with the item kinds (the common item catalogue and the five
// powerups, keyed by the lower-case kind name) and the item-blocker kinds.
class ItemKinds {
public:
    // The common catalogue's items and blockers plus the powerups.
    static ItemKinds FromDefs(const State::CommonInfo& common);

    // The index of `id`, made on first use (an unregistered id).
    IdIndex Intern(std::string_view id);
    // NoId for an id never interned.
    IdIndex Find(std::string_view id) const;
    const std::string& Name(IdIndex id) const { return names_[static_cast<std::size_t>(id)]; }
    // No id, or one of only white space: no item is made for it.
    bool IsBlank(IdIndex id) const { return id == NoId || blank_[static_cast<std::size_t>(id)] != 0; }
    std::size_t Count() const { return names_.size(); }

    IdIndex RegisterItem(const State::FieldItemInfo& info);
    IdIndex RegisterPowerup(PowerupKind kind);
    IdIndex RegisterBlocker(const State::AnomalyInfo& info, bool canMatch = false, bool breaksByPowerup = false);

    const ItemKind& Item(IdIndex id) const { return items_[static_cast<std::size_t>(id)]; }
    const ItemBlockerKind& Blocker(IdIndex id) const { return blockers_[static_cast<std::size_t>(id)]; }
    // The item id of a powerup kind; NoId when it is not registered.
    IdIndex PowerupId(PowerupKind kind) const;

    // How many items of each id the factory makes in advance for a level:
    // 50 of every id of its spawn list, then 10 of every powerup in the order
    // bomb, rocket_h, rocket_v, bat, lamp.
    static std::vector<std::pair<std::string, int>> PrespawnCounts(const State::LevelInfo& level);

private:
    std::vector<std::string> names_;
    std::vector<char> blank_;  // per id: its name is white space only
    std::unordered_map<std::string, IdIndex> index_;
    std::vector<ItemKind> items_;
    std::vector<ItemBlockerKind> blockers_;
};

// The lower-case name of a powerup kind ("bomb", "rocket_h", ...), its item
// id; empty for INVALID.
std::string_view PowerupItemId(PowerupKind kind);
// The powerup kinds in the order the factory and the level start list them.
inline constexpr PowerupKind AllPowerupKinds[] = {PowerupKind::BOMB, PowerupKind::ROCKET_H, PowerupKind::ROCKET_V,
                                                  PowerupKind::BAT, PowerupKind::LAMP};

}  // namespace Velmoran::Game::Match
