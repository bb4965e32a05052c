#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/PowerupKind.h"
#include "common/PowerupsComboKind.h"
#include "common/BoosterName.h"

namespace Velmoran::State {

// What happens during one attempt at a level: moves, extra moves, matched
// items, powerups and combinations set off, boosters used, and what was left
// on the board at a win. The level controller makes one per start, feeds it
// from the level's events and hands it out with every result; it is never
// saved. A missing map entry counts as 0.
class LevelAttemptStats {
public:
    using PowerupKind = Game::Match::PowerupKind;
    using PowerupsComboKind = Game::Match::PowerupsComboKind;

    // Repeated is whether the progress controller has the level completed.
    LevelAttemptStats(std::string levelId, int attempt, int movesCount);

    std::string LevelId;
    int Attempt = 0;  // stored play attempts + 1; 0 without a progress record
    bool Repeated = false;
    int UsedMoves = 0;
    int LevelMovesCount = 0;
    int BoughtMovesCount = 0;  // times extra moves were added
    int AddedMoves = 0;        // the moves those additions brought
    int RemainedMoves = 0;     // at a win, at least 0
    std::map<std::string, int> MatchedItems;
    std::map<BoosterName, int> UsedBoosters;
    std::map<PowerupKind, int> ActivatedPowerups;
    std::map<PowerupsComboKind, int> ActivatedCombos;
    std::vector<PowerupKind> RemainedPowerups;  // on the board at a win

    // The level's moves plus every added one, minus those used: never below
    // zero while moves remain on the counter.
    int GetMovesLeft() const { return LevelMovesCount + AddedMoves - UsedMoves; }
    // One more addition of `count` moves (bought, or given for a video).
    void AddExtraMoves(int count);

    void AddMatchedItem(const std::string& id, int value) { AddCount(MatchedItems, id, value); }
    void AddActivatedPowerup(PowerupKind kind, int value) { AddCount(ActivatedPowerups, kind, value); }
    void AddActivatedCombo(PowerupsComboKind kind, int value) { AddCount(ActivatedCombos, kind, value); }
    void AddUsedBooster(BoosterName kind, int value) { AddCount(UsedBoosters, kind, value); }

    // The sum of the counts whose key passes the predicate; all without one.
    int GetMatchedItemsCount(const std::function<bool(const std::string&)>& pass = {}) const {
        return Sum(MatchedItems, pass);
    }
    int GetUsedBoosterCount(const std::function<bool(BoosterName)>& pass = {}) const { return Sum(UsedBoosters, pass); }
    int GetActivatedPowerupsCount(const std::function<bool(PowerupKind)>& pass = {}) const {
        return Sum(ActivatedPowerups, pass);
    }
    int GetActivatedCombosCount(const std::function<bool(PowerupsComboKind)>& pass = {}) const {
        return Sum(ActivatedCombos, pass);
    }

private:
    template <class K>
    static void AddCount(std::map<K, int>& counts, const K& key, int value) {
        counts[key] += value;
    }
    template <class K, class Pass>
    static int Sum(const std::map<K, int>& counts, const Pass& pass) {
        int sum = 0;
        for (const auto& [key, count] : counts)
            if (!pass || pass(key)) sum += count;
        return sum;
    }
};

}  // namespace Velmoran::State
