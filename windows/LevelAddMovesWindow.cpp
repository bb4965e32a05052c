/*
 * Offers more moves to a player who has run out, and passes the outcome to the running level
 * through ILevelFlow. Show fixes the price, the bonus picture and the goals for this opening;
 * buying or a finished video then adds moves and hides the window, while closing leads to GiveUp.
 * The level is looked up when it is needed and not stored, so each path has to cope with there
 * being none. Window events are passed on to the mascot lift for as long as the window exists.
 */
#include "windows/LevelAddMovesWindow.h"

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"
#include "state/balance/BalanceController.h"
#include "state/boosters/BoostersController.h"
#include "state/links/Outlet.h"
#include "state/lives/LivesController.h"
#include "state/moves/MovesController.h"
#include "state/purchases/PurchasesController.h"
#include "state/templates/TemplatesController.h"
#include "windows/BindClick.h"
#include "windows/ILevelFlow.h"
#include "windows/LevelLastLiveWindow.h"
#include "windows/RewardedVideo.h"

namespace Velmoran::Game::UI {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::MovesController;

namespace {

// For actions that cannot go on without a level: a missing one is logged and the caller gets null.
// ShowGoals asks the outlet directly, since with no level it simply has no goals to show.
ILevelFlow* Flow() {
    ILevelFlow* flow = State::Outlet<ILevelFlow>::Get();
    if (!flow) Log::TraceError(LogTag::UI, "LevelAddMovesWindow. No level is running");
    return flow;
}

}  // namespace

void LevelAddMovesWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(closeButton, buyButton, videoButton, priceText, addItemsImage, missBonusesPanel, goalsImages);
}

void LevelAddMovesWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(closeButton, *this, &LevelAddMovesWindow::OnClose);
    BindClick(buyButton, *this, &LevelAddMovesWindow::OnBuy);
    BindClick(videoButton, *this, &LevelAddMovesWindow::OnWatchVideo);
    topWindowChange_ = Quenzal::Events::EventManager::Subscribe<Quenzal::Events::Window_TopWindowChange>(
        this, &LevelAddMovesWindow::OnTopWindowChange);
    windowHide_ = Quenzal::Events::EventManager::Subscribe<Quenzal::Events::Window_Hide>(
        this, &LevelAddMovesWindow::OnWindowHide);
}

void LevelAddMovesWindow::OnRemoved() {
    topWindowChange_.Reset();
    windowHide_.Reset();
    // The window may be removed while it is still on top. With the subscriptions just dropped, no
    // event would undo the lift, so it is done here.
    mascotLift.Revert();
}

void LevelAddMovesWindow::Show(const State::LevelAttemptStats& levelAttemptStats) {
    attemptStats_ = levelAttemptStats;
    // The price is kept for the whole opening, so the amount checked in OnBuy and reported to the
    // level is the one on the label.
    price_ = MovesController::GetCurMovesPrice();
    if (auto* text = priceText.Get()) text->SetText(std::to_string(price_));
    // The counter picks the picture by index: with three pictures, steps 0 to 2 have one and step
    // 3 has none. A negative counter would turn into a huge index and also end up without a
    // picture.
    const auto step = static_cast<size_t>(MovesController::GetShowCounter());
    if (auto* image = addItemsImage.Get()) {
        // A step without bonus powerups shows no picture rather than a blank plate.
        image->SetSprite(step < itemsImages.size() ? itemsImages[step] : "");
        image->SetEnabled(!image->Sprite().empty());
    }
    // Offered only while a video can be watched.
    if (auto* button = videoButton.Get()) button->Object().SetActive(RewardedVideo().VideoIsReady());
    GameWindow::Show();
    // A warning left open by an earlier showing is put away, so this one starts with the goals and
    // the offer alone.
    if (auto* panel = missBonusesPanel.Get()) panel->Hide();
    ShowGoals();
}

void LevelAddMovesWindow::ShowGoals() {
    // The icons are created anew on each showing; without this the old ones would pile up in the
    // cells.
    for (auto& icon : goalIcons_)
        if (icon) Engine::Destroy(*icon);
    goalIcons_.clear();
    // All cells go off first and only those with a goal come back on, so two goals in four cells
    // leave two hidden.
    for (auto& cell : goalsImages)
        if (auto* c = cell.Get()) c->Object().SetActive(false);
    const ILevelFlow* flow = State::Outlet<ILevelFlow>::Get();
    if (!flow) return;
    auto goals = flow->Goals();
    if (goals.size() > goalsImages.size()) {
        Log::TraceErrorFormat(LogTag::UI, "Not enought goalsImages ({0}) needs ({1})", goalsImages.size(),
                              goals.size());
        // Goals beyond the last cell are dropped, which keeps the index into goalsImages below in
        // range.
        goals.resize(goalsImages.size());
    }
    const auto& icons = State::TemplatesController::Instance()->ItemIcons();
    for (size_t i = 0; i < goals.size(); ++i) {
        auto* cell = goalsImages[i].Get();
        if (!cell) continue;
        cell->Object().SetActive(true);
        const auto found = icons.find(goals[i].GoalId);
        if (found == icons.end() || !found->second) {
            Log::TraceError(LogTag::UI, "key " + goals[i].GoalId + " not found in itemsIcons dict");
            continue;
        }
        goalIcons_.push_back(Engine::Instantiate(*found->second, cell->iconPivot.Get()));
        cell->Init(goals[i].IsAchieved, goals[i].Counter);
    }
}

void LevelAddMovesWindow::OnBuy() {
    if (!State::BalanceController::Instance()->IsEnough(State::Common::PriceInfo::FromHardCurrency(price_))) {
        // The window stays for the player to come back with the gold bought.
        if (auto* purchases = State::PurchasesController::Instance()) purchases->TryOpenShop({});
        return;
    }
    // The level is checked before AddMoves, so nothing is bought when no level could receive the
    // moves.
    ILevelFlow* flow = Flow();
    if (!flow) return;
    // The bonus is read before AddMoves, so it belongs to the purchase being made and not to the
    // state left after it. A step without a bonus becomes an empty list.
    const auto bonus = MovesController::GetCurItems();
    MovesController::AddMoves();
    flow->OnSuccessBuyMoves(MovesController::BUY_MOVES_VALUE, price_, bonus.value_or(std::vector<Match::PowerupKind>{}));
    Hide();
}

void LevelAddMovesWindow::OnWatchVideo() {
    Engine::Ref<LevelAddMovesWindow> self(this);
    RewardedVideo().ShowRewardedAd(AdType::ADD_MOVES, [self](bool rewarded) {
        auto* window = self.Get();
        // A video that earned no reward leaves the window open, with its other choices still
        // there.
        if (!window || !rewarded) return;
        // The moves from a video go in at price 0 and without powerups, and AddMoves is not called
        // for them.
        if (ILevelFlow* flow = Flow()) flow->OnSuccessBuyMoves(VIDEO_MOVES, 0, {});
        window->Hide();
    });
}

void LevelAddMovesWindow::OnClose() {
    auto* panel = missBonusesPanel.Get();
    // When the panel has something to show, this tap only opens the warning and the window stays;
    // otherwise the tap gives up.
    if (panel && panel->TryShow(attemptStats_ ? &*attemptStats_ : nullptr)) return;
    GiveUp();
}

void LevelAddMovesWindow::GiveUp() {
    Hide();
    // Only the last life together with an opened before-level booster leads to the last-life
    // window. With two lives, or one life and no such booster, the restart window comes straight
    // away.
    if (Quenzal::State::LivesController::Instance()->Lives() == 1 &&
        State::BoostersController::Instance()->HasOpenedBoosterOfType(State::BoosterType::BEFORE_LEVEL)) {
        Quenzal::Common::UI::WindowManager::ShowWindow<LevelLastLiveWindow>(
            [](LevelLastLiveWindow& window) { window.Show(); });
        return;
    }
    if (ILevelFlow* flow = Flow()) flow->ShowRestartLevelWindow(std::nullopt);
}

void LevelAddMovesWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

}  // namespace Velmoran::Game::UI
