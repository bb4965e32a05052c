#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/rules/blockers/BlockerTemplates.h"
#include "common/PositionInfo.h"
#include "state/defs/field/AnomalyInfo.h"

namespace Velmoran::Game::Match {

// Refers to a cell blocker of the board's blocker manager. Once the blocker's
// object is gone its slot's generation moves on and the handle finds nothing.
struct CellBlockerHandle {
    uint32_t Index = 0;
    uint32_t Generation = 0;  // 0: no blocker

    bool IsNone() const { return Generation == 0; }
    explicit operator bool() const { return !IsNone(); }
    friend bool operator==(CellBlockerHandle, CellBlockerHandle) = default;
};

// One blocker lying on a rectangle of cells whose lower-left cell is its
// anchor. Its kind and template fix how it answers; its definition what it
// holds, locks and leaves behind. A blocker without definition is never made.
struct CellBlocker {
    const CellBlockerTemplate* Template = nullptr;
    const State::AnomalyInfo* Info = nullptr;
    State::Common::PositionInfo Pos;
    // Every covered cell, column offset outer, row offset inner.
    std::vector<State::Common::PositionInfo> Region;
    int BreakOrder = -1;
    bool IsBreaked = false;
    bool IsAnimPlaying = false;
    float BreakDuration = 0.0f;  // seconds of the break that runs, from the timing profile

    // What the kinds show.
    bool Visible = true;               // candy: hidden inside a closed chest
    int Shakes = 0;                    // candy and chest: shakes played
    float CandiesShade = 0.0f;         // chest: shade over the candies inside
    bool FullPictureShown = false;     // bear: shown whole once unlocked
    std::optional<float> TimeToAppear; // yarn: a pending growing-in
    bool Appeared = false;             // yarn: grown in (or shown grown)
    int MissTaps = 0;                  // reactions to touches on its closed cell

    const std::string& Id() const { return Template->Id; }
    CellBlockerKind Kind() const { return Template->Kind; }
    const CellBlockerFlags& Flags() const { return TraitsOf(Kind()).Flags; }
    const std::string& GoalId() const { return Template->GoalId.empty() ? Template->Id : Template->GoalId; }
    const std::string& FutureGoalId() const {
        return Template->FutureGoalId.empty() ? Template->Id : Template->FutureGoalId;
    }
    int Width() const { return Template->Width; }
    int Height() const { return Template->Height; }
    bool IsCandy() const { return Kind() == CellBlockerKind::Candy; }
    bool IsYarn() const { return Kind() == CellBlockerKind::Yarn; }
};

// A yarn grows in after `delay` seconds; one whose growing-in is pending keeps
// its first delay.
inline void AnimateAppear(CellBlocker& yarn, float delay) {
    if (yarn.TimeToAppear) return;
    if (delay <= 0.0f) yarn.Appeared = true;
    else yarn.TimeToAppear = delay;
}

// The blocker ids the kinds react to.
inline constexpr const char* ChestId = "cell_chest";
inline constexpr const char* ChestClosedId = "cell_chest_closed";

}  // namespace Velmoran::Game::Match
