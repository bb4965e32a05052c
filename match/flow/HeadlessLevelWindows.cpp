/*
 * Answers each window request at once: a win or a restart goes to the map, and an add-moves offer
 * goes straight to the starter's restart step; with no map controller or starter, the request does
 * nothing.
 */
#include "match/flow/HeadlessLevelWindows.h"

#include "state/map/MapController.h"

namespace Velmoran::Game::Match {

namespace {
void BackToMap() {
    if (auto* map = State::MapController::Instance()) map->GoToMap(State::LoadingMode::Tip);
}
}  // namespace

void HeadlessLevelWindows::ShowLevelWin(const State::LevelAttemptStats&, const State::Common::PriceInfo&, int) {
    BackToMap();
}

void HeadlessLevelWindows::ShowAddMoves(const State::LevelAttemptStats&) {
    if (auto* starter = level_.Get()) starter->ShowRestartLevelWindow({});
}

void HeadlessLevelWindows::ShowRestartLevel(const std::string&, const std::vector<State::BoosterName>&) { BackToMap(); }

void HeadlessLevelWindows::ShowLevelSettings(std::function<void()> shown) {
    // Calling an empty std::function would throw.
    if (shown) shown();
}

}  // namespace Velmoran::Game::Match
