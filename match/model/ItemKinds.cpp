/*
 * Turns string ids into small indices and keeps what is known of each id in vectors that share
 * that index. Interning only reserves a slot; a Register call then fills in its item or blocker
 * side, and one id can have both. FromDefs builds the registry from the common definitions, after
 * which callers look ids up by name or index.
 */
#include "match/model/ItemKinds.h"

#include <limits>
#include <stdexcept>

namespace Velmoran::Game::Match {

std::string_view PowerupItemId(PowerupKind kind) {
    switch (kind) {
        case PowerupKind::BOMB: return "bomb";
        case PowerupKind::ROCKET_H: return "rocket_h";
        case PowerupKind::ROCKET_V: return "rocket_v";
        case PowerupKind::BAT: return "bat";
        case PowerupKind::LAMP: return "lamp";
        case PowerupKind::INVALID: break;
    }
    return {};
}

// Powerups go first, which gives them the lowest indices in AllPowerupKinds order. A catalogue
// item with a powerup's id is skipped so that it can't overwrite the powerup, while an id known
// only as a blocker still gets its item side.
ItemKinds ItemKinds::FromDefs(const State::CommonInfo& common) {
    ItemKinds kinds;
    for (PowerupKind kind : AllPowerupKinds) kinds.RegisterPowerup(kind);
    for (const auto& [id, info] : common.Anomalies) kinds.RegisterBlocker(info);
    for (const auto& [id, info] : common.FieldItems)
        if (kinds.Find(id) == NoId || !kinds.Item(kinds.Find(id)).Registered) kinds.RegisterItem(info);
    return kinds;
}

IdIndex ItemKinds::Intern(std::string_view id) {
    if (const IdIndex found = Find(id); found != NoId) return found;
    // Indices must fit IdIndex, so the highest one given out is 32766.
    if (names_.size() >= static_cast<std::size_t>(std::numeric_limits<IdIndex>::max()))
        throw std::length_error("ItemKinds. Too many ids");
    const auto index = static_cast<IdIndex>(names_.size());
    // The vectors grow together here and nowhere else, which keeps one index valid in all of them.
    names_.emplace_back(id);
    blank_.push_back(names_.back().find_first_not_of(" \t\r\n") == std::string::npos);
    index_.emplace(names_.back(), index);
    items_.emplace_back();
    blockers_.emplace_back();
    return index;
}

// The map is keyed by std::string, so each lookup builds a temporary string; keep the index rather
// than calling this in a loop.
IdIndex ItemKinds::Find(std::string_view id) const {
    const auto it = index_.find(std::string(id));
    return it == index_.end() ? NoId : it->second;
}

IdIndex ItemKinds::RegisterItem(const State::FieldItemInfo& info) {
    const IdIndex id = Intern(info.Id);
    ItemKind& kind = items_[static_cast<std::size_t>(id)];
    kind.Registered = true;
    kind.IsColourItem = true;
    kind.CanAppearInBowler = info.CanAppearInBowler;
    kind.EmbeddedBlocker = info.EmbeddedAnomaly.empty() ? NoId : Intern(info.EmbeddedAnomaly);
    return id;
}

IdIndex ItemKinds::RegisterPowerup(PowerupKind powerup) {
    const IdIndex id = Intern(PowerupItemId(powerup));
    ItemKind& kind = items_[static_cast<std::size_t>(id)];
    kind.Registered = true;
    kind.IsColourItem = true;  // a powerup item is a colour item that never matches
    kind.Powerup = powerup;
    return id;
}

// Stores the address of `info`, not a copy, so the definitions must outlive the registry.
// Registering an id again replaces its whole blocker record.
IdIndex ItemKinds::RegisterBlocker(const State::AnomalyInfo& info, bool canMatch, bool breaksByPowerup) {
    const IdIndex id = Intern(info.Id);
    blockers_[static_cast<std::size_t>(id)] = {true, &info, canMatch, breaksByPowerup};
    return id;
}

// An id can be interned without being registered, so finding the name isn't enough.
IdIndex ItemKinds::PowerupId(PowerupKind kind) const {
    const IdIndex id = Find(PowerupItemId(kind));
    return id != NoId && Item(id).Registered ? id : NoId;
}

// Entries aren't merged: an id listed twice in the level's items yields two entries of 50.
std::vector<std::pair<std::string, int>> ItemKinds::PrespawnCounts(const State::LevelInfo& level) {
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& spawn : level.Settings.FieldItems) counts.emplace_back(spawn.Id, 50);
    for (PowerupKind kind : AllPowerupKinds) counts.emplace_back(std::string(PowerupItemId(kind)), 10);
    return counts;
}

}  // namespace Velmoran::Game::Match
