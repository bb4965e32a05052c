/*
 * Turns game events into numbered funnel steps, reporting one only when it equals the id held by
 * TutorialController. Init numbers the map's levels once; the level events look up their number
 * and pass it to TrySendAnalytics, which reports it and raises the id by one. A repeated or
 * out-of-order event, or one for an unknown level, reports nothing.
 */
#include "tutorial/TutorialAnalytics.h"

#include <algorithm>

#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/map/MapController.h"
#include "state/tutorial/TutorialController.h"

namespace Velmoran::Game::Tutorial {

using State::TutorialController;

bool TutorialAnalytics::Init() {
    if (inited_) return true;
    const State::MapController* map = State::MapController::Instance();
    // `inited_` stays false here, so a later event tries again once there is a map.
    if (!map) return false;
    // `step` is the next free number at the top of each round. The first level takes map 1, start
    // 2 and win 3; the second takes map 4, window 5, start 6 and win 7; the third begins at 8.
    int step = 1;
    for (const std::string& level : map->Structure().GetLevels()) {
        startMapIds_.push_back(step);
        if (startMapIds_.size() == 1) {
            step = 2;
        } else {
            startLevelWindowIds_[level] = step + 1;
            step += 2;
        }
        startLevelIds_[level] = step;
        levelWinIds_[level] = lastLevelWinId_ = step + 1;
        step += 2;
    }
    inited_ = true;
    return true;
}

int TutorialAnalytics::TutorialId() {
    const TutorialController* tutorials = TutorialController::Instance();
    // Without a controller the id reads as Complete, which is in none of the tables, so no level
    // event matches.
    return tutorials ? tutorials->AnaliticsId() : Complete;
}

void TutorialAnalytics::SetTutorialId(int id) {
    if (TutorialController* tutorials = TutorialController::Instance()) tutorials->SetAnaliticsId(id);
}

void TutorialAnalytics::Report(int step) {
    if (State::IAnalytics* analytics = State::Outlet<State::IAnalytics>::Get()) analytics->SetTutorialStep(step);
}

void TutorialAnalytics::TrySendAnalytics(int step) {
    if (step != TutorialId()) return;
    Report(step);
    SetTutorialId(step + 1);
}

void TutorialAnalytics::FirstPlayButton() { TrySendAnalytics(NotPlayed); }

void TutorialAnalytics::OnMapStart() {
    if (!Init()) return;
    // The id 0 is passed over unreported: the next line then finds 1 among the map ids, reports it
    // and stores 2.
    if (TutorialId() == NotOnMap) SetTutorialId(1);
    if (std::ranges::find(startMapIds_, TutorialId()) != startMapIds_.end()) TrySendAnalytics(TutorialId());
}

void TutorialAnalytics::ShowStartLevelWindow(const std::string& levelId) {
    if (Init()) TrySendLevelStep(startLevelWindowIds_, levelId);
}

void TutorialAnalytics::OnLevelStart(const std::string& levelId) {
    if (Init()) TrySendLevelStep(startLevelIds_, levelId);
}

void TutorialAnalytics::LevelWin(const std::string& levelId) {
    if (!Init()) return;
    const auto found = levelWinIds_.find(levelId);
    if (found == levelWinIds_.end() || found->second != TutorialId()) return;
    if (found->second != lastLevelWinId_) {
        TrySendAnalytics(found->second);
        return;
    }
    // With two levels, winning the second matches 7 but reports and stores -2, so the id never
    // becomes 8, a number no event has.
    Report(Complete);
    SetTutorialId(Complete);
}

void TutorialAnalytics::TrySendLevelStep(const std::unordered_map<std::string, int>& steps, const std::string& levelId) {
    if (const auto found = steps.find(levelId); found != steps.end()) TrySendAnalytics(found->second);
}

}  // namespace Velmoran::Game::Tutorial
