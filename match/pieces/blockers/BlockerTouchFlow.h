#pragma once
#include <vector>

#include "match/flow/FlowWaits.h"
#include "match/model/Timings.h"
#include "match/rules/blockers/BlockerHits.h"
#include "match/rules/blockers/BlockerManager.h"
#include "match/rules/blockers/IBlockerGoals.h"
#include "match/rules/blockers/YarnSpreading.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// Runs every hit of a match step or an impact to its end: the blocker's own
// reaction, the goal credit, its break for the length the timing profile
// gives it, the item a broken layer leaves behind, the next layer, and the
// chains of unlocking a broken locker sets off. The touches of one event run
// side by side on the host (the level starter); the event ends when the last
// has ended. Every broken or delivered item blocker is credited exactly once.
//
// The host, manager, spreading and goals must outlive every routine started here.
class BlockerTouchFlow {
public:
    using PositionInfo = State::Common::PositionInfo;

    BlockerTouchFlow(Engine::Component& host, BlockerManager& manager, YarnSpreading& spreading,
                     IBlockerGoals& goals);

    // One match step: the items that left the matched cells, the items taken
    // off. Like the two below, it starts its touches in the call and returns
    // the wait for all of them, so the lists are read in the call only.
    Engine::Routine HandleMatch(std::span<const MatchedCell> matched, std::span<const ClearedItem> cleared);
    // One impact region of a powerup, combo or booster; `matched`: it counts as a match.
    Engine::Routine HandleExplosion(std::span<const PositionInfo> region, std::span<const ClearedItem> cleared,
                                    bool matched);
    Engine::Routine HandleTouchedAnomalies(const TouchSelection& touched);
    Engine::Routine HandleTouch(CellBlockerHandle handle);
    // The blocker of `item`, hit at `from`.
    Engine::Routine HandleTouch(PositionInfo from, ItemHandle item);
    // An item carrying `blocker` left the board through an exit: the blocker
    // is credited once the item's last step has been shown, at once when the
    // item is gone already, and after a logged error when the steps are still
    // not shown after DeliveryShowTimeout seconds.
    Engine::Routine HandleDelivered(ItemBlocker blocker, ItemHandle item);

    static constexpr float DeliveryShowTimeout = 5.0f;

private:
    Engine::Routine AwaitEach(std::vector<Engine::RoutineHandle> running);
    Engine::Routine UnlockItemAt(PositionInfo pos);
    Engine::Routine UnlockCellsUnder(std::vector<PositionInfo> region);
    void SpawnItemAt(PositionInfo pos, const std::string& itemId, bool logWhenFull);
    // Credits an item blocker unless it was credited already.
    void Credit(const ItemBlocker& blocker, ItemHandle item);

    Engine::Component* host_;
    BlockerManager* manager_;
    YarnSpreading* spreading_;
    IBlockerGoals* goals_;
    BlockerHits hits_;
    std::vector<ItemHandle> credited_;
    HandleListsPool handleLists_ = GrownHandleLists();  // the running touches of each event
};

}  // namespace Velmoran::Game::Match
