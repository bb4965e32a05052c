/*
 * Watches the running level each frame and saves a picture a set number of frames after each event
 * it looks for. A frame counter is -1 until its event is seen, 0 on that frame, and then climbs to
 * its limit and stays there. Only the sublevel counter starts over. Both Configure and Watch have
 * to be called before anything is counted.
 */
#include "game/LevelScreenshots.h"

#include "match/view/ExclamationPopup.h"
#include "platform/CanvasGroup.h"
#include "platform/Debug.h"
#include "platform/SceneManager.h"

namespace Velmoran {

void LevelScreenshots::Configure(Engine::Desktop::DesktopRenderPort& window, std::filesystem::path folder) {
    window_ = &window;
    folder_ = std::move(folder);
}

void LevelScreenshots::OnUpdate() {
    Game::Match::LevelStarter* level = level_.Get();
    // Past this check Save can use `window_` without testing it.
    if (level == nullptr || window_ == nullptr) return;
    if (!started_ && level->IsWaitingForMove()) {
        started_ = true;
        Save("start.png");
    }
    const auto* moves = level->Moves();
    if (cascadeFrames_ < 0) {
        // The first move takes one off the counter as it starts.
        if (moves != nullptr && startMoves_ < 0) startMoves_ = moves->Value();
        // With 20 moves at first sight, the frame that reads 19 sets the count to 0, and the
        // picture follows 12 updates later.
        if (moves != nullptr && moves->Value() < startMoves_) cascadeFrames_ = 0;
    } else if (cascadeFrames_ < CascadeFrames && ++cascadeFrames_ == CascadeFrames) {
        Save("cascade.png");
    }
    // The scene is searched only while the count is -1; the frame that finds the pop-up is not
    // counted.
    if (praiseFrames_ < 0 && Engine::FindFirstOfType<Game::Match::ExclamationPopup>() != nullptr) praiseFrames_ = 0;
    else if (praiseFrames_ >= 0 && praiseFrames_ < PraiseFrames && ++praiseFrames_ == PraiseFrames) Save("praise.png");
    // An empty counter ends the level only where moves are limited. With no counter, or endless
    // moves, only a win does.
    const bool over = level->LevelWon() || (moves != nullptr && !moves->IsInfinityMoves() && moves->Value() <= 0);
    if (endFrames_ < 0 && over) endFrames_ = 0;
    else if (endFrames_ >= 0 && endFrames_ < EndFrames && ++endFrames_ == EndFrames) Save("end.png");
    if (winFrames_ < 0 && Engine::FindObjectByName("WinBanner") != nullptr) winFrames_ = 0;
    else if (winFrames_ >= 0 && winFrames_ < WinFrames && ++winFrames_ == WinFrames) Save("win.png");
    WatchMoneyPanel();
    WatchHint(*level);
    WatchSublevel(*level);
}

// The board takes its next sublevel once its pan there has ended.
void LevelScreenshots::WatchSublevel(Game::Match::LevelStarter& level) {
    const auto* board = level.GetBoard();
    if (board == nullptr) return;
    // `sublevel_` starts at 0, so a level's opening sublevel gives no picture. A further change
    // restarts a count still running.
    if (board->GetField().CurSublevelInd() != sublevel_) {
        sublevel_ = board->GetField().CurSublevelInd();
        sublevelFrames_ = 0;
    } else if (sublevelFrames_ >= 0 && sublevelFrames_ < SublevelFrames && ++sublevelFrames_ == SublevelFrames) {
        Save("sublevel.png");
    }
}

// Half way into the top panel's change to the gold.
void LevelScreenshots::WatchMoneyPanel() {
    if (moneyShown_) return;
    const auto* panel = Engine::FindObjectByName("MoneyPanel");
    const auto* group = panel ? panel->GetComponent<Engine::CanvasGroup>() : nullptr;
    // A missing or still faint panel is tried again next frame: 0.48 waits, 0.53 is saved.
    if (group == nullptr || group->Alpha() < 0.5f) return;
    moneyShown_ = true;
    Save("money.png");
}

void LevelScreenshots::WatchHint(Game::Match::LevelStarter& level) {
    const auto* hints = level.Hints();
    const bool showing = hints != nullptr && hints->IsHintShowing();
    // Four phases in turn: wait for a hint, count 20 frames, wait until none shows, count 10. The
    // stop is looked for only after the first picture, so a hint gone by frame 5 still gives
    // pictures at frames 20 and 31.
    if (hintFrames_ < 0) {
        if (showing) hintFrames_ = 0;
    } else if (hintFrames_ < HintFrames) {
        if (++hintFrames_ == HintFrames) Save("hint.png");
    } else if (hintStoppedFrames_ < 0) {
        if (!showing) hintStoppedFrames_ = 0;
    } else if (hintStoppedFrames_ < HintStoppedFrames && ++hintStoppedFrames_ == HintStoppedFrames) {
        Save("hint-stopped.png");
    }
}

void LevelScreenshots::Save(const char* name) {
    std::error_code error;
    // The error code keeps a failure here from throwing out of the frame update.
    std::filesystem::create_directories(folder_, error);
    if (!window_->SaveScreenshot(folder_ / name)) Engine::Debug::LogError(std::string("No level screenshot ") + name);
}

}  // namespace Velmoran
