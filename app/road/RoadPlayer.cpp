/*
 * Drives the game from consent to title, map, level and back to the map, as one long routine that
 * waits for each stage and then acts on it. Play awaits WaitFor with a condition, reads the
 * outcome from `met`, and reports through Step. A wait that runs out calls Fail, which has already
 * asked the application to quit by the time Play returns. The win event arrives outside the
 * routine and only sets a flag that Play reads once the level is over.
 */
#include "app/road/RoadPlayer.h"

#include <iostream>

#include "app/GameStarter.h"
#include "app/MapStarter.h"
#include "app/road/HeadlessConsentScreen.h"
#include "app/road/ILevelAutoPlay.h"
#include "events/EventManager.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "state/DefsController.h"
#include "state/LoadingController.h"
#include "state/ScenesController.h"
#include "state/balance/BalanceController.h"
#include "state/level/LevelController.h"
#include "state/links/Outlet.h"
#include "state/lives/LivesController.h"
#include "state/map/MapController.h"
#include "state/progress/ProgressController.h"

namespace Velmoran {
namespace {

using Quenzal::Events::EventManager;
using State::ScenesController;

std::string Active() { return ScenesController::CurSceneName(); }

bool Loading() { return Engine::SceneManager::GetSceneByName(State::LoadingController::LOADING_SCENE) != nullptr; }

// A map scene has settled: its starter runs and the loading scene is gone.
bool OnMap() {
    // The active scene's name doubles as the map id, so a level or title scene fails this test.
    const auto* map = State::MapController::Instance();
    return MapStarter::Instance() && map && map->IsValidMapId(Active()) && !Loading();
}

// Callers pass 0 as the value when the controller is missing, and it is not shown: (false, 0)
// prints "-", (true, 0) prints "0".
std::string Figure(bool known, int value) { return known ? std::to_string(value) : "-"; }

}  // namespace

void RoadPlayer::OnCreate() {
    // The road crosses several scenes; without this the player would go with the scene it was
    // created in, and its routine with it.
    Object().DontDestroyOnLoad();
    levelWin_ = EventManager::Subscribe<Tovask::Events::Level_Win>(this, &RoadPlayer::OnLevelWin);
}

void RoadPlayer::OnBegin() { StartRoutine(Play()); }

void RoadPlayer::OnRemoved() {
    levelWin_.Reset();
}

void RoadPlayer::OnLevelWin(const Tovask::Events::Level_Win&) { won_ = true; }

Engine::Routine RoadPlayer::Play() {
    bool met = false;
    auto consentShown = [] {
        const auto* screen = Engine::FindFirstOfType<HeadlessConsentScreen>();
        return screen && screen->IsShown();
    };
    // Either may come first: EntryController skips the consent screen when the policy is already
    // accepted.
    co_await WaitFor([&] { return consentShown() || GameStarter::Instance(); }, "the consent or the title", STEP_TIMEOUT,
                     met);
    if (!met) co_return;
    if (auto* screen = Engine::FindFirstOfType<HeadlessConsentScreen>(); screen && screen->IsShown()) {
        screen->Confirm();
        Step("consent");
    }

    co_await WaitFor([] { return GameStarter::Instance() != nullptr; }, "the title", STEP_TIMEOUT, met);
    if (!met) co_return;
    Step("title");
    // A real click exercises the button's own path; calling Play directly serves a title without a
    // button.
    if (auto* play = GameStarter::Instance()->playButton.Get()) {
        play->Click();
    } else {
        GameStarter::Instance()->Play();
    }

    co_await WaitFor(OnMap, "the map", STEP_TIMEOUT, met);
    if (!met) co_return;
    Step("map");
    const State::LevelInfo* level = levelId.empty() ? State::MapController::Instance()->GetActiveLevelInfo()
                                                    : State::DefsController::Instance()->GetLevelInfoById(levelId);
    if (!level) co_return Fail(levelId.empty() ? "the map has no level to play" : "no level '" + levelId + "'");
    level_ = level->Name;
    // Checked before the level starts, so a scene that cannot load fails at once instead of using
    // up the whole wait.
    const State::LevelSceneInfo* scene = State::DefsController::Instance()->GetLevelSceneInfoById(level->LevelSceneId);
    if (!scene || !Engine::SceneManager::IsRegistered(scene->SceneName))
        co_return Fail("the level scene is not built into the game");
    auto* levels = State::LevelController::Instance();
    levels->StartLevel(level_, true, {}, State::LoadingMode::Tip);

    const std::string sceneName = scene->SceneName;
    co_await WaitFor([&] { return Active() == sceneName && !Loading(); }, "the level scene", STEP_TIMEOUT, met);
    if (!met) co_return;
    Step("level");

    co_await WaitFor(
        [] {
            // This condition also plays the level: each poll makes at most one move, and only
            // while the board waits for one. The level's end is tested first, so no move is tried
            // after it.
            if (!State::LevelController::Instance()->IsLevelActive()) return true;
            auto* player = State::Outlet<ILevelAutoPlay>::Get();
            if (player && player->IsWaitingForMove()) player->PlayFirstPossibleMove();
            return false;
        },
        "the level's end", STEP_TIMEOUT, met);
    if (!met) co_return;
    result_ = won_ ? "won" : "lost";
    Step("finish");

    // The empty name makes a timeout here silent, since it only leads to the fallback below.
    co_await WaitFor(OnMap, "", RETURN_TIMEOUT, met);
    if (!met) {
        // No window of the level's end sent the player back.
        State::MapController::Instance()->GoToMap(State::LoadingMode::Tip);
        co_await WaitFor(OnMap, "the map", STEP_TIMEOUT, met);
        if (!met) co_return;
    }
    Step("map");
    succeeded_ = true;
    done_ = true;
    Engine::Application::Quit();
}

Engine::Routine RoadPlayer::WaitFor(std::function<bool()> condition, std::string what, float timeout, bool& met) {
    // The condition is evaluated once more after the wait, so it must still hold then, and one
    // that comes true right at the deadline counts as met. The lambda and `met` refer to the
    // caller's variables, which stay alive because Play is suspended on this routine.
    const double deadline = Engine::Time::TimeSinceStart() + timeout;
    co_await Engine::WaitUntil{[&] { return condition() || Engine::Time::TimeSinceStart() >= deadline; }};
    met = condition();
    if (!met && !what.empty()) Fail("no " + what + " within " + std::to_string(static_cast<int>(timeout)) + " s");
}

void RoadPlayer::Step(const std::string& step) {
    const auto* lives = Quenzal::State::LivesController::Instance();
    const auto* progress = State::ProgressController::Instance();
    const auto* balance = State::BalanceController::Instance();
    const std::string line = "road step=" + step + " scene=" + Active() + " level=" + (level_.empty() ? "-" : level_) +
                             " result=" + result_ + " lives=" + Figure(lives, lives ? lives->Lives() : 0) +
                             " stars=" + Figure(progress, progress ? progress->GetStarsOnCurrentMap() : 0) +
                             " balance=" + Figure(balance, balance ? balance->GetHardCurrency() : 0);
    if (print) {
        print(line);
    } else {
        std::cout << line << std::endl;
    }
}

void RoadPlayer::Fail(const std::string& why) {
    if (print) {
        print("road failed: " + why);
    } else {
        std::cout << "road failed: " << why << std::endl;
    }
    // Done without succeeded_ is what marks a failed road.
    done_ = true;
    Engine::Application::Quit();
}

}  // namespace Velmoran
