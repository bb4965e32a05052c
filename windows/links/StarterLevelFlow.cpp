#include "windows/links/StarterLevelFlow.h"

#include "core/logging/Log.h"
#include "match/flow/LevelStarter.h"

namespace Velmoran::Game::UI {

using Match::LevelStarter;

namespace {

LevelStarter* Starter() {
    LevelStarter* starter = LevelStarter::Instance();
    if (!starter) Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::UI, "StarterLevelFlow. No level is running");
    return starter;
}

}  // namespace

std::vector<ILevelFlow::Goal> StarterLevelFlow::Goals() const {
    std::vector<Goal> goals;
    const LevelStarter* starter = LevelStarter::Instance();
    const Match::LevelGoals* levelGoals = starter ? starter->Goals() : nullptr;
    if (!levelGoals) return goals;
    for (const Match::GoalSlot& slot : levelGoals->Slots()) goals.push_back({slot.GoalId, slot.Counter, slot.IsAchieved()});
    return goals;
}

void StarterLevelFlow::OnSuccessBuyMoves(int movesValue, int price, const std::vector<Match::PowerupKind>& bonusPowerups) {
    if (LevelStarter* starter = Starter()) starter->OnSuccessBuyMoves(movesValue, price, bonusPowerups);
}

void StarterLevelFlow::ShowRestartLevelWindow(const std::optional<std::vector<State::BoosterName>>& boosters) {
    if (LevelStarter* starter = Starter()) starter->ShowRestartLevelWindow(boosters.value_or(std::vector<State::BoosterName>{}));
}

}  // namespace Velmoran::Game::UI
