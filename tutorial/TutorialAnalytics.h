#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "state/links/IStarterHooks.h"

namespace Velmoran::Game::Tutorial {

// The funnel of a new player's opening: the first press of play, then for
// every level of the map in order the arrival on the map, its start window
// (from the second level on), its start and its win, numbered 1, 2, 3 for
// the first level and 4(k-1) .. 4(k-1)+3 for the k-th. A step is reported to
// the analytics only when it is exactly the next one expected, which the
// tutorial controller saves: -1 before play was pressed, 0 before the map
// was reached, -2 once the last level is won.
class TutorialAnalytics final : public State::ITutorialFunnel {
public:
    static constexpr int NotPlayed = -1;
    static constexpr int NotOnMap = 0;
    static constexpr int Complete = -2;

    void FirstPlayButton() override;
    void OnMapStart() override;
    void ShowStartLevelWindow(const std::string& levelId) override;
    void OnLevelStart(const std::string& levelId) override;
    void LevelWin(const std::string& levelId) override;

    // Reports the step when it is the one expected, and expects the next.
    void TrySendAnalytics(int step);

private:
    // Builds the tables from the map's level order on first use; false while there is none.
    bool Init();
    void TrySendLevelStep(const std::unordered_map<std::string, int>& steps, const std::string& levelId);
    static int TutorialId();
    static void SetTutorialId(int id);
    static void Report(int step);

    std::vector<int> startMapIds_;
    std::unordered_map<std::string, int> startLevelWindowIds_;
    std::unordered_map<std::string, int> startLevelIds_;
    std::unordered_map<std::string, int> levelWinIds_;
    int lastLevelWinId_ = 0;
    bool inited_ = false;
};

}  // namespace Velmoran::Game::Tutorial
