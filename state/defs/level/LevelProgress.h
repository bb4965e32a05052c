#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "state/defs/level/LevelState.h"

namespace Velmoran::State {

// The stored state and play attempts of one level (in the progress save).
struct LevelProgress {
    std::string Id;                            // "id"
    LevelState State = LevelState::DISABLED;   // "state", required
    int Attempts = 0;                          // "play_attempts"

    LevelProgress() = default;
    explicit LevelProgress(std::string id) : Id(std::move(id)) {}

    // "BRONZE", "SILVER" and "GOLD" read as COMPLETED; any other state must be
    // a LevelState name in exact case, else XmlError (a missing one too).
    LevelProgress& Load(pugi::xml_node element);
    void Save(pugi::xml_node element) const;

    bool IsEnabled() const { return State != LevelState::DISABLED; }
    bool IsCompleted() const { return State == LevelState::COMPLETED; }
};

}  // namespace Velmoran::State
