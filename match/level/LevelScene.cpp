/*
 * Builds one level's board with its pieces in two stages, then answers questions about its goals.
 * The constructor makes the model, the blockers and the powerup generator, with null views behind
 * the view ports. Connect follows once goals and the move counter exist: it puts in the drawn
 * views for a windowed level, then makes the powerup pieces, so it must run before those are asked
 * for. Pieces hold references to one another, which makes both the creation order here and the
 * member order in the class matter. The scene builder at the end gives a level starter the factory
 * for such boards.
 */
#include "match/level/LevelScene.h"

#include <algorithm>
#include <stdexcept>

#include "core/logging/Log.h"
#include "match/flow/HeadlessLevelWindows.h"
#include "match/flow/LevelStarter.h"
#include "match/flow/LevelWidget.h"
#include "match/pieces/blockers/BlockerBusEvents.h"
#include "match/pieces/owl/PetOwl.h"
#include "match/pieces/owl/PetOwlView.h"
#include "match/pieces/witch/WitchAnimation.h"
#include "match/view/LevelBackgrounds.h"
#include "platform/GameObject.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"
#include "state/DefsController.h"
#include "state/level/LevelController.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {

// The witch beside the board: she starts on an idle and reacts to the level's events.
void AddWitch(Engine::GameObject& scene, const MovesCounter& moves) {
    auto& witch = *Engine::GameObject::Create("Witch", &scene);
    auto& skeleton = witch.AddComponent<Engine::SkeletonAnimation>();
    skeleton.SetStartingAnimation("anim_idle", false);
    auto& stick = *Engine::GameObject::Create("Stick", &witch);
    witch.AddComponent<Character::WitchAnimation>().Configure(skeleton, &stick, nullptr, {}, &moves);
    witch.AddComponent<LevelWidget>().Configure(LevelWidget::Kind::Mascot);
}

}  // namespace

// Moves and buttons may be null, and the window code checks for that. A missing tutorial becomes
// the level's own noTutorial_, so tutorial_ is never null.
LevelScene::LevelScene(const LevelPiecesContext& context, const State::CommonInfo& common,
                       const State::LevelFieldInfo& field, const State::DifficultyCurveInfo* curve, bool windowed)
    : level_(context.level),
      impacts_(&context.impacts),
      moves_(context.moves),
      buttons_(context.buttons),
      tutorial_(context.tutorial ? context.tutorial : &noTutorial_),
      templates_(BlockerTemplates::Shipped()),
      kinds_(ItemKinds::FromDefs(common)) {
    templates_.RegisterItemBlockers(kinds_, common);
    // Needs the registration above, since it asks the kinds which blockers are registered, and
    // must precede the spawn table and board, which are built from the level. It edits level_, the
    // scene's own copy, and leaves the context's level alone.
    RefuseUndefinedItemBlockers();
    table_ = std::make_unique<SpawnTable>(level_, kinds_);
    board_ = std::make_unique<Board>(level_, field, kinds_, *table_, context.logicRandom);
    BlockerManager& manager = BlockerManager::InstallOn(*board_, templates_, common, std::make_unique<BlockerBusEvents>());
    ids_ = std::make_unique<ItemIdGenerator>(*board_, curve);
    blockerGoals_ = std::make_unique<LevelBlockerGoals>(manager);
    blockers_ = std::make_unique<LevelBlockers>(context.impacts.Host(), manager, *blockerGoals_);
    dial_ = std::make_unique<WinStreakDial>(winStreak_);
    generator_ = std::make_unique<PowerupsGenerator>(*board_, *ids_, *dial_);
    generator_->Init();
    dial_->PostStart();
    windowed_ = windowed;
    view_ = std::make_unique<NullBoardView>(board_->GetTimings());
    // A second null view, because a window replaces view_ and destroys the first one. Ports
    // pointing at that one would dangle; these last until the window redirects them, or for the
    // whole level.
    nullPorts_ = std::make_unique<NullBoardView>(board_->GetTimings());
    boosterView_ = nullPorts_.get();
    hintView_ = nullPorts_.get();
    directionsView_ = nullPorts_.get();
    exclamationsView_ = nullPorts_.get();
    exclamationTiers_ = static_cast<int>(common.MatchExclamations.size());
}

void LevelScene::Connect(const LevelGoals& goals, const MovesCounter& moves) {
    // Goes first because it replaces powerupView_, which the placements and powerups below take by
    // reference. In the other order they would be left with a destroyed view.
    if (windowed_) ShowInWindow(goals, moves);
    BlockerManager& manager = blockerGoals_->Manager();
    placements_ = std::make_unique<PowerupPlacements>(*generator_, *board_, moves, winStreak_, impacts_->Host(),
                                                      *powerupView_);
    powerups_ = std::make_unique<Match::Powerups>(*board_, manager, blockers_->Spreading(), goals, *ids_, *generator_,
                                           *impacts_, *powerupView_);
    // The callback looks up view_ when it is called, so it reaches the view the level shows at
    // that moment.
    levelGenerator_ = std::make_unique<LevelPowerupsGenerator>(
        *board_, *generator_, *placements_, [this](State::Common::PositionInfo pos) { view_->RefreshCell(pos); });
}

// The player's gestures on the drawn board reach the level starter's moves.
void LevelScene::ShowInWindow(const LevelGoals& goals, const MovesCounter& moves) {
    // The board view takes the looks by reference, so they are made first and, being declared
    // before view_, destroyed after it.
    blockerLooks_ = std::make_unique<LevelBlockerLooks>(blockerGoals_->Manager());
    auto view = std::make_unique<LevelBoardView>(impacts_->Host().Object(), goals, *blockerLooks_,
                                                 board_->GetTimings());
    view->FollowItems(board_->Items());
    // Gestures need both a receiver for moves and a detector on the drawn board. If either is
    // missing, the board is still drawn and the rest of the window is still set up.
    if (moves_ != nullptr && view->Detector() != nullptr) {
        touches_ = std::make_unique<BoardTouches>(*board_, *moves_, *view);
        touches_->Listen(*view->Detector(), *tutorial_);
    } else {
        Log::TraceError(LogTag::Match, "The board takes no touches: no level starter");
    }
    powerupView_ = std::make_unique<LevelPowerupView>(*view);
    // The screen's pause button opens the level's settings, as the back key does.
    view->SetBackAction([buttons = buttons_] {
        if (buttons != nullptr) buttons->OnBackBtnClicked();
    });
    exclamations_ = std::make_unique<Match::ExclamationsView>(impacts_->Host().Object(), exclamationTiers_);
    exclamationsView_ = exclamations_.get();
    // The pet owl shows when the player has it or a win streak runs; it draws on the cosmetic stream.
    PetOwlView& owl = PetOwlView::Create(impacts_->Host().Object());
    owl.Object().AddComponent<PetOwl>().Configure(owl, winStreak_, Engine::Tweens::CosmeticRandom());
    AddWitch(impacts_->Host().Object(), moves);
    hintPictures_ = std::make_unique<Match::HintView>(*view);
    hintView_ = hintPictures_.get();
    // Without a board object there is nothing to hang the arrows on, and the directions port stays
    // on the null view.
    if (Engine::GameObject* board = view->BoardObject()) {
        arrowPictures_ = std::make_unique<DirectionArrowsView>(*board, *view);
        directionsView_ = arrowPictures_.get();
    }
    rewardViews_ = std::make_unique<LevelRewardViews>(impacts_->Host().Object(), *view, *board_, *dial_, *generator_,
                                                      buttons_);
    ShowBoostersInWindow(*view);
    // Moving the pointer leaves the view at the same address, so the references handed out above
    // stay valid. The constructor's null view is destroyed here.
    view_ = std::move(view);
}

// The buttons exist before the level starter gathers them for its boosters.
void LevelScene::ShowBoostersInWindow(LevelBoardView& view) {
    // With either one missing there are no booster buttons, and the booster port stays on the null
    // view.
    if (moves_ == nullptr || buttons_ == nullptr) return;
    Engine::GameObject& scene = impacts_->Host().Object();
    boosterButtons_ = std::make_unique<BoosterButtonsRow>(
        scene, *moves_, [buttons = buttons_](State::BoosterName booster) { buttons->ShowBuyBooster(booster); });
    boosterLook_ = std::make_unique<LevelBoosterView>(scene, board_->GetField(), view,
                                                      board_->GetTimings().BoosterApplicationDelay,
                                                      [buttons = buttons_] { buttons->OnBoosterOverlayClicked(); });
    boosterView_ = boosterLook_.get();
}

std::unique_ptr<LevelPieces> LevelScene::FromDefs(const LevelPiecesContext& context, bool windowed) {
    // Both this controller and the level controller used below are dereferenced unchecked, so they
    // must exist before a level is built.
    const State::DefsController& defs = *State::DefsController::Instance();
    const State::LevelFieldInfo* field = defs.GetLevelFieldInfoById(context.level.FieldId);
    if (field == nullptr)
        throw std::runtime_error("No field '" + context.level.FieldId + "' for level '" + context.level.Name + "'");
    const State::DifficultyScenarioInfo* scenario = nullptr;
    const State::DifficultyCurveInfo* curve = nullptr;
    // The curve is looked up only for a level that has a scenario; without one the constructor
    // receives null. The choice takes the current attempt and the draw supplied by the context.
    if (defs.TryGetDifficultyScenario(context.level, scenario))
        defs.TryGetDifficultyCurve(*scenario, State::LevelController::Instance()->GetCurAttempt(),
                                   context.difficultyDraw, curve);
    return std::make_unique<LevelScene>(context, defs.Common(), *field, curve, windowed);
}

void LevelScene::RefuseUndefinedItemBlockers() {
    const auto refused = [this](const std::string& id) {
        const IdIndex index = kinds_.Find(id);
        // Refuses both an id the kinds don't know and one they know but have not registered. NoId
        // is tested first so that it is never used as an index.
        if (index != NoId && kinds_.Blocker(index).Registered) return false;
        Log::TraceError(LogTag::Match, "Item blocker '" + id + "' has no definition; the level starts without it");
        return true;
    };
    // Start layouts and spawn settings are filtered separately, and each dropped entry is logged:
    // an id placed twice in a layout and listed once among the spawns gives three errors.
    for (State::StartupItemsInfo& layout : level_.StartItems)
        std::erase_if(layout.ItemAnomalies, [&](const State::StartFieldItemInfo& item) { return refused(item.Id); });
    std::erase_if(level_.Settings.ItemAnomalies,
                  [&](const State::ItemAnomalySpawnInfo& spawn) { return refused(spawn.Id); });
}

std::string_view LevelScene::ItemBlockerGoalId(IdIndex blockerId) const {
    const std::string& name = kinds_.Name(blockerId);
    const ItemBlockerTemplate* templ = templates_.FindItem(name);
    // Without a template, or with an empty goal id in it, the blocker's own name serves as the
    // goal. The view returned points into strings owned by kinds_ or templates_, so it must not
    // outlive the scene.
    return templ == nullptr || templ->GoalId.empty() ? std::string_view(name) : std::string_view(templ->GoalId);
}

std::string_view LevelScene::ItemBlockerFutureGoalId(IdIndex blockerId) const {
    const ItemBlockerTemplate* templ = templates_.FindItem(kinds_.Name(blockerId));
    // Empty means no later goal, whether the template is missing or names none.
    return templ == nullptr ? std::string_view() : std::string_view(templ->FutureGoalId);
}

bool LevelScene::HasGoalOrIsFutureGoal(IdIndex blockerId, const LevelGoals& goals) const {
    const std::string_view future = ItemBlockerFutureGoalId(blockerId);
    // The empty check keeps "no later goal" from being looked up as if it were a goal's name.
    return goals.HasGoal(ItemBlockerGoalId(blockerId)) || (!future.empty() && goals.HasGoal(future));
}

// Turns the board's partial progress into shares per goal id and leaves the total to the goals.
// The vectors are members so that their storage is reused between calls, which means the shares
// must be cleared each time.
float LevelScene::GoalsProgress(const LevelGoals& goals) {
    deliveryShares_.clear();
    board_->CalcDeliveryPercentage(deliveries_);
    // Handles that no longer lead to an item, and items without a blocker, add nothing. Shares are
    // not merged: two blockers of one goal at 0.5 and 0.25 give two entries under the same id.
    for (const auto& [item, share] : deliveries_)
        if (const FieldItem* delivered = board_->Item(item); delivered != nullptr && delivered->Blocker)
            deliveryShares_.emplace_back(ItemBlockerGoalId(delivered->Blocker->Id), share);
    unlockShares_.clear();
    board_->CalcUnlockPercentage(unlocks_);
    const BlockerManager& manager = blockerGoals_->Manager();
    // The board keys its unlock shares by blocker index, while the goals want ids, so each key is
    // matched against the manager's cell blockers. A key with no matching blocker is dropped.
    for (const auto& [key, share] : unlocks_)
        for (CellBlockerHandle blocker : manager.AllCellAnomalies())
            if (static_cast<int>(blocker.Index) == key) unlockShares_.emplace_back(manager.Get(blocker)->GoalId(), share);
    return goals.GetTotalPercentage(deliveryShares_, unlockShares_);
}

namespace {

LevelStarter& BuildLevelStarter(const LevelSceneOptions& options) {
    auto& starter = Engine::GameObject::Create("LevelStarter")->AddComponent<LevelStarter>();
    const bool windowed = options.windowed;
    // The factory runs later, for each board, so it captures the flag by value and not the options
    // reference. Windows from the caller get an empty deleter because they are not owned here. The
    // tutorial maker runs while these arguments are being put together, so it sees a starter that
    // is not configured yet.
    starter.Configure({.pieces = [windowed](const LevelPiecesContext& context) {
                           return LevelScene::FromDefs(context, windowed);
                       },
                       .windows = options.windows
                                      ? std::shared_ptr<ILevelWindows>(options.windows, [](ILevelWindows*) {})
                                      : std::make_shared<HeadlessLevelWindows>(starter),
                       .seed = options.seed,
                       .tutorial = options.tutorial ? options.tutorial(starter) : nullptr});
    return starter;
}

}  // namespace

Engine::SceneManager::Builder LevelSceneBuilder(LevelSceneOptions options) {
    // The level's precache asks for its background also when no window draws it.
    LevelBackgrounds::RegisterShippedTemplates();
    // The builder owns its options, so it can run for several scenes, each with a new starter.
    return [options = std::move(options)](Engine::Scene&) {
        LevelStarter& starter = BuildLevelStarter(options);
        // Called last, so the listener gets a configured starter.
        if (options.built) options.built(starter);
    };
}

}  // namespace Velmoran::Game::Match
