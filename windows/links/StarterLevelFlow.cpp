/*
 * Passes the level windows' questions and orders on to the running level's starter, held by a
 * reference that reads null once the starter is gone. Configure must come first, as it sets that
 * reference. Orders without a starter are logged and dropped.
 */
#include "windows/links/StarterLevelFlow.h"

#include "core/logging/Log.h"

namespace Velmoran::Game::UI {

Match::LevelStarter* StarterLevelFlow::Starter() const {
    Match::LevelStarter* starter = starter_.Get();
    if (!starter) Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::UI, "StarterLevelFlow. No level is running");
    return starter;
}

// Reads the reference directly instead of through Starter(), so asking for goals with no level
// running logs no error.
std::vector<ILevelFlow::Goal> StarterLevelFlow::Goals() const {
    std::vector<Goal> goals;
    const Match::LevelStarter* starter = starter_.Get();
    const Match::LevelGoals* levelGoals = starter ? starter->Goals() : nullptr;
    if (!levelGoals) return goals;
    for (const Match::GoalSlot& slot : levelGoals->Slots()) goals.push_back({slot.GoalId, slot.Counter, slot.IsAchieved()});
    return goals;
}

void StarterLevelFlow::OnSuccessBuyMoves(int movesValue, int price, const std::vector<Match::PowerupKind>& bonusPowerups) {
    if (Match::LevelStarter* starter = Starter()) starter->OnSuccessBuyMoves(movesValue, price, bonusPowerups);
}

// No list and an empty list reach the starter alike, as no boosters.
void StarterLevelFlow::ShowRestartLevelWindow(const std::optional<std::vector<State::BoosterName>>& boosters) {
    if (Match::LevelStarter* starter = Starter())
        starter->ShowRestartLevelWindow(boosters.value_or(std::vector<State::BoosterName>{}));
}

}  // namespace Velmoran::Game::UI
