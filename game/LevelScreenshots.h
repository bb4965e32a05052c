#pragma once
#include <filesystem>

#include "match/flow/LevelStarter.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/desktop/DesktopRenderPort.h"

namespace Velmoran {

// Writes pictures of the level as it plays in the window, for the window
// tests and for looking at: "start.png" when the level first takes a move,
// "cascade.png" a little after the first move starts, while its items fall,
// "sublevel.png" a second after the board has moved on to its next
// sublevel (a level of several), "end.png" a while after its last move
// (won or lost), "praise.png" once the first praise pop-up
// has sprung up, "win.png" once the win banner shows, "money.png" half way
// into the top panel's first change to the gold, and "hint.png" and
// "hint-stopped.png" a little after the level's first hint shows and after
// it stops.
class LevelScreenshots final : public Engine::Component {
public:
    // Frames after the first move starts, and after the win banner shows
    // (its dark flash is over by then).
    static constexpr int CascadeFrames = 12;
    static constexpr int WinFrames = 45;
    static constexpr int PraiseFrames = 20;
    // Frames after the board has moved on to its next sublevel.
    static constexpr int SublevelFrames = 60;
    // Frames after the moves ran out or the goals were met.
    static constexpr int EndFrames = 120;
    // Frames after the first hint shows (its items near the top of their
    // pulse) and after it stops.
    static constexpr int HintFrames = 20;
    static constexpr int HintStoppedFrames = 10;

    // The window outlives this object.
    void Configure(Engine::Desktop::DesktopRenderPort& window, std::filesystem::path folder);
    // Each level scene's starter, once it is built.
    void Watch(Game::Match::LevelStarter& level) { level_ = &level; }

protected:
    void OnUpdate() override;

private:
    void Save(const char* name);
    void WatchHint(Game::Match::LevelStarter& level);
    void WatchSublevel(Game::Match::LevelStarter& level);
    void WatchMoneyPanel();

    Engine::Desktop::DesktopRenderPort* window_ = nullptr;
    Engine::Ref<Game::Match::LevelStarter> level_;
    std::filesystem::path folder_;
    int startMoves_ = -1;  // the moves counter when the level was first seen
    int cascadeFrames_ = -1, winFrames_ = -1, praiseFrames_ = -1;
    int hintFrames_ = -1, hintStoppedFrames_ = -1;
    bool started_ = false, moneyShown_ = false;
    int sublevel_ = 0, sublevelFrames_ = -1, endFrames_ = -1;
};

}  // namespace Velmoran
