/*
 * Builds a level for powerup tests from real board, blocker and generator parts, with a fake
 * impact step in place of the level's own. Powerups send their impacts to that step, which records
 * them, clears the board and passes the hits to the blockers. A journal listens to published
 * events separately.
 */
#include "tests/match/pieces/powerups/PowerupsLevel.h"

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "tests/support/match/PowerupBoard.h"

namespace Testing {

using namespace Velmoran::Game::Match;
using Quenzal::Events::EventManager;
using Tovask::Events::Level_ItemMatched;
using Tovask::Events::Level_PowerupActivated;
using Tovask::Events::Level_PowerupsComboActivated;

namespace {
// Adds nothing of its own; it gives routines a component to run on.
struct LevelHost : Engine::Component {};
}  // namespace

FakeLevel::FakeLevel(BlockerBoard& board, YarnSpreading& spreading)
    : board_(&board),
      host_(&Engine::GameObject::Create("Level")->AddComponent<LevelHost>()),
      step_(board.board()),
      flow_(*host_, board.blockers(), spreading, board.goals()) {}

Engine::Routine FakeLevel::HandleImpactedCells(std::vector<PositionInfo> region, bool matched, float delay) {
    Impacts.push_back({Engine::Time::TimeSinceStart(), region, matched, delay});
    step_.TakeImpacted(region);
    std::vector<MatchedCell> cleared = step_.Cleared();
    if (delay > 0) co_await Engine::WaitForSeconds{delay};
    co_await flow_.HandleExplosion(std::move(region), cleared, matched);
    // Items are destroyed only after the explosion has been handled, because the blocker flow is
    // still given the cleared items by handle.
    for (const MatchedCell& item : cleared) board_->board().Items().Destroy(item.Item);
}

void FakeLevel::PlaceMatchedItem(ItemHandle item, PositionInfo pos, float) {
    Credited.push_back(pos);
    board_->board().Items().Destroy(item);
}

PowerupJournal::PowerupJournal() {
    // The handlers are bound to this object, so the journal must stay at one address; the
    // subscriptions are kept as members for its lifetime.
    subscriptions_.push_back(EventManager::Subscribe<Level_PowerupActivated>(this, &PowerupJournal::OnActivated));
    subscriptions_.push_back(EventManager::Subscribe<Level_PowerupsComboActivated>(this, &PowerupJournal::OnCombo));
    subscriptions_.push_back(EventManager::Subscribe<Level_ItemMatched>(this, &PowerupJournal::OnMatched));
}

void PowerupJournal::OnActivated(const Level_PowerupActivated& e) {
    Activations.push_back({e.PowerupKind, e.Pos, e.Delay, Engine::Time::TimeSinceStart()});
}

void PowerupJournal::OnCombo(const Level_PowerupsComboActivated& e) { Combos.push_back({e.ComboKind, e.Pos, e.Delay}); }

// Members are built in the header's order, each from earlier ones: winStreak_, dial_, generator_,
// then powerups_ last.
PowerupsLevel::PowerupsLevel(const Grid& grid, std::vector<std::string> goals, unsigned seed)
    : board_(grid, seed),
      goals_(PowerupBoard::WithGoals(board_, goals).level()),
      ids_(board_.board(), nullptr),
      spreading_(board_.blockers(), board_.goals()),
      dial_(winStreak_),
      generator_(board_.board(), ids_, dial_),
      level_(board_, spreading_),
      powerups_(board_.board(), board_.blockers(), spreading_, goals_, ids_, generator_, level_, view_) {
    board_.level().Settings.ActivePowerUps = true;  // the definitions' default
    generator_.Init();
}

int PowerupsLevel::Cell(int col, int row) { return board_.board().GetField().CellIndexAt({col, row}); }

}  // namespace Testing
