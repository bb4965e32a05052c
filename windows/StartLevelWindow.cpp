/*
 * Fills the window shown before a level or after a lost one, starts the level on play and cleans
 * up when the window hides. Show stores the level id, close callback and restart flag, which the
 * play and hide handlers use later. OnPlay goes to StartLevel directly or by way of the lives
 * window, and started_ records whether the start succeeded. OnWindowHide reads that flag to choose
 * between leaving the level and letting the new scene take over. The hide subscription lasts for
 * one opening, so Show renews it when the window is reused.
 */
#include "windows/StartLevelWindow.h"

#include <exception>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/level/LevelController.h"
#include "state/links/IEconomyHooks.h"
#include "state/links/IStarterHooks.h"
#include "state/links/Outlet.h"
#include "state/links/RegisteredAs.h"
#include "state/lives/LivesController.h"
#include "state/locale/LocaleController.h"
#include "state/map/MapController.h"
#include "state/progress/ProgressController.h"
#include "windows/BindClick.h"
#include "windows/BuyLivesWindow.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Common::UI::WindowType;
using Quenzal::Events::EventManager;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {

template <class T>
void SetShown(const Engine::Ref<T>& part, bool shown) {
    if (auto* p = part.Get()) p->SetActive(shown);
}

// A Label is switched through its game object; for label references this overload is preferred to
// the template, which calls SetActive on the part itself.
void SetShown(const Engine::Ref<Engine::Label>& part, bool shown) {
    if (auto* p = part.Get()) p->Object().SetActive(shown);
}

void SetKey(const Engine::Ref<Quenzal::Common::LocaleText>& text, const std::string& key) {
    if (auto* t = text.Get()) {
        t->Id = key;
        t->UpdateText();
    }
}

}  // namespace

const std::map<int, std::string>& StartLevelWindow::LocaleKeys() {
    // Difficulty 0 is listed although it has no title, so that ShowTitle does not report it as
    // missing.
    static const std::map<int, std::string> keys = {
        {0, ""}, {1, "level/difficulty_titles/hard"}, {2, "level/difficulty_titles/very_hard"}};
    return keys;
}

void StartLevelWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(_okButton, _boostersSelectPanel, _levelGoalsPanel, indexLevelTitle, difficultyLevelTitle,
              infinityModeTitle, rewardPanel, rewardValue, loseLiveImage, playButtonText, bkgrImage, closeBtnImage,
              goalsBkgrImage, bottomBkgrImage);
}

void StartLevelWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(_okButton, *this, &StartLevelWindow::OnPlay);
    Listen();
}

// A window kept alive between openings hears its next hide too.
void StartLevelWindow::Listen() {
    windowHide_ = EventManager::Subscribe<Quenzal::Events::Window_Hide>(this, &StartLevelWindow::OnWindowHide);
}

void StartLevelWindow::OnRemoved() {
    // Unsubscribed before the base class tears down, so no hide event reaches a window that is
    // partly removed.
    StopListening();
    GameWindow::OnRemoved();
}

void StartLevelWindow::StopListening() {
    windowHide_.Reset();
}

void StartLevelWindow::Show(const std::string& levelId, std::function<void()> closeCallback, bool isRestart,
                            const std::optional<std::vector<State::BoosterName>>& selectedBoosters) {
    // The first opening is already subscribed by OnCreate; a later one is not, because
    // OnWindowHide drops the subscription.
    if (!windowHide_) Listen();
    isRestart_ = isRestart;
    // Without this reset, a reused window would remember an earlier start, and closing a restart
    // without playing would not return to the map.
    started_ = false;
    startLevelId_ = levelId;
    closeCallback_ = std::move(closeCallback);
    const State::LevelInfo* level = State::DefsController::Instance()->GetLevelInfoById(levelId);
    // An unknown id ends here, before GameWindow::Show, and the titles, reward and goals stay as
    // they were.
    if (!level) {
        Log::TraceErrorFormat(LogTag::UI, "StartLevelWindow. Level '{0}' not found!", levelId);
        return;
    }
    // A level already completed is presented as endless: no number, no difficulty title and no
    // reward.
    const bool infinity = State::ProgressController::Instance()->IsLevelCompleted(levelId);
    ShowTitle(*level, infinity);
    ShowReward(*level, infinity);
    if (auto* boosters = _boostersSelectPanel.Get()) boosters->ConfigueBoostButtons(selectedBoosters);
    if (auto* goals = _levelGoalsPanel.Get()) goals->Show(*level);
    GameWindow::Show();
    if (auto* funnel = State::Outlet<State::ITutorialFunnel>::Get()) funnel->ShowStartLevelWindow(levelId);
    ShowDifficultyArt(level->DifficultyLevel);
    SetShown(loseLiveImage, isRestart);
    SetKey(playButtonText, isRestart ? "level/lose_window/btn" : "map/play");
}

void StartLevelWindow::ShowTitle(const State::LevelInfo& level, bool infinity) {
    SetShown(infinityModeTitle, infinity);
    SetShown(indexLevelTitle, !infinity);
    if (infinity) {
        if (auto* title = difficultyLevelTitle.Get()) title->Object().SetActive(false);
        return;
    }
    const int index = State::MapController::Instance()->Structure().GetLevelIndex(level.Name);
    if (auto* title = indexLevelTitle.Get())
        title->SetText(Quenzal::State::LocaleController::Instance()->TransFormat("map/level", index));
    std::string key;
    // Difficulty 2 finds the very_hard title. One outside the map, such as 5, is logged and leaves
    // the key empty, which hides the title below.
    if (const auto found = LocaleKeys().find(level.DifficultyLevel); found != LocaleKeys().end()) {
        key = found->second;
    } else {
        Log::TraceErrorFormat(LogTag::UI, "{0} can't find text for difficulty {1}", level.Name, level.DifficultyLevel);
    }
    SetKey(difficultyLevelTitle, key);
    if (auto* title = difficultyLevelTitle.Get()) title->Object().SetActive(!key.empty());
}

void StartLevelWindow::ShowReward(const State::LevelInfo& level, bool infinity) {
    // Only a first completion of a level with a difficulty other than 0 advertises gold.
    if (level.DifficultyLevel == 0 || infinity) {
        SetShown(rewardPanel, false);
        return;
    }
    const auto* rewards = State::RegisteredAs<State::ILevelRewards>(*Quenzal::State::GameState::Instance());
    // When nothing is registered for ILevelRewards the panel still appears, reading +0.
    const int gold = rewards ? rewards->CalcRewardForLevel(false, level.DifficultyLevel).HardCurrency() : 0;
    if (auto* value = rewardValue.Get()) value->SetText("+" + std::to_string(gold));
    SetShown(rewardPanel, true);
}

void StartLevelWindow::ShowDifficultyArt(int difficulty) {
    // The pairs point at the window's own references and sprite lists, so nothing is copied; a new
    // part needs one more row here.
    const std::pair<Engine::Ref<Engine::Image>*, const std::vector<std::string>*> parts[] = {
        {&bkgrImage, &bkrgSprites},
        {&closeBtnImage, &closeBtnSprites},
        {&goalsBkgrImage, &goalsBkrgSprites},
        {&bottomBkgrImage, &bottomBkrgSprites}};
    for (const auto& [image, sprites] : parts) {
        auto* picture = image->Get();
        if (!picture) continue;
        // Difficulty is the index into each list: with three sprites, 0 to 2 pick one, while 3 or
        // -1 is logged. The lists are checked one by one, so a short list affects its own part
        // only.
        if (difficulty >= 0 && static_cast<size_t>(difficulty) < sprites->size()) {
            picture->SetSprite((*sprites)[static_cast<size_t>(difficulty)]);
        } else {
            Log::TraceErrorFormat(LogTag::UI, "{0} can't find sprite for difficulty {1}", startLevelId_, difficulty);
            picture->SetSprite("");
        }
    }
}

void StartLevelWindow::OnPlay() {
    if (Quenzal::State::LivesController::Instance()->IsEnoughLives()) {
        StartLevel();
        return;
    }
    // Lives are sold in their own window; once bought the level starts.
    Engine::Ref<StartLevelWindow> self(this);
    // The purchase may finish after this window has gone, so the callback holds a Ref and checks
    // it before starting the level.
    WindowManager::ShowWindow<BuyLivesWindow>([self](BuyLivesWindow& window) {
        window.Show([self] {
            if (auto* start = self.Get()) start->StartLevel();
        });
    });
}

void StartLevelWindow::StartLevel() {
    // Without a booster panel the level starts with an empty selection.
    const auto boosters =
        _boostersSelectPanel ? _boostersSelectPanel->GetChosenBoosters() : std::vector<State::BoosterName>{};
    auto* levels = State::LevelController::Instance();
    // A level the definitions cannot start is refused with its reason; the
    // window stays.
    try {
        // While a level is active, play restarts that level and startLevelId_ is not passed on;
        // otherwise the stored id is started.
        if (levels->IsLevelActive()) {
            levels->RestartLevel(boosters);
        } else {
            levels->StartLevel(startLevelId_, true, boosters, State::LoadingMode::Tip);
        }
        // Reached only when neither call threw. After a failure the flag stays false, so closing a
        // restart window still leads to the map.
        started_ = true;
    } catch (const std::exception& error) {
        Log::TraceErrorFormat(LogTag::UI, "StartLevelWindow. {0} not started: {1}", startLevelId_, error.what());
    }
}

void StartLevelWindow::OnWindowHide(const Quenzal::Events::Window_Hide& e) {
    // The event also arrives for other windows, so everything but a start-level window is ignored.
    if (!e.Window || e.Window->Type != WindowType::StartLevelWindow) return;
    if (auto* goals = _levelGoalsPanel.Get()) goals->Clear();
    if (auto* boosters = _boostersSelectPanel.Get()) boosters->AbandonLessons();
    if (closeCallback_) closeCallback_();
    // The restart closed without playing leaves the level; once played, the
    // level's own scene change closes it.
    if (isRestart_ && !started_) State::MapController::Instance()->GoToMap(State::LoadingMode::Tip);
    // Further hides go unheard until the next Show subscribes again, so the close callback is not
    // repeated for the same opening.
    StopListening();
}

}  // namespace Velmoran::Game::UI
