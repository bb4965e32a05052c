/*
 * Builds the level's top panel as two halves laid over each other on one plate, the goals with the
 * moves counter and the player's gold, and switches between them by fading their canvas groups.
 * Build creates the objects and stores references to them, so it comes before the other calls. The
 * methods here check a reference before using it and skip the update when the object is gone. Gold
 * amounts are passed on to the LevelGoldCounter, which also follows the balance by itself.
 */
#include "match/view/LevelTopPanel.h"

#include <algorithm>
#include <string>

#include "match/flow/LevelWidget.h"
#include "match/view/ViewUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "state/purchases/PurchasesController.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Velmoran::Game::Match {

namespace {

constexpr Engine::Vec2 kPanelSize{1040, 280};
constexpr Engine::Vec2 kPanelAt{0, -170};  // from the screen's top edge
// Slot i is centred at -150 + 190 x i: the first three stand at -150, 40 and 230.
constexpr float kSlotsLeft = -150, kSlotStep = 190;
constexpr Engine::Color kText{0.30f, 0.20f, 0.12f, 1};
constexpr Engine::Color kWarning{0.85f, 0.15f, 0.10f, 1};

// A negative count is written as 0.
std::string CountText(int count) { return std::to_string(count < 0 ? 0 : count); }

}  // namespace

void LevelTopPanel::Build(Engine::GameObject& canvas, const std::vector<Slot>& slots, int levelNumber) {
    auto& root = ViewUi::Image(canvas, "LevelTopPanel", "ui/panel_top", kPanelSize, kPanelAt, {0.5f, 1}).Object();
    root_ = &root;
    // The goals and the moves counter stand on the panel's plate: a step
    // that shows either lifts the plate with them.
    root.AddComponent<LevelWidget>().Configure(LevelWidget::Kind::GoalsPanel);
    root.AddComponent<LevelWidget>().Configure(LevelWidget::Kind::MovesCounter);
    auto& goals = ViewUi::Stretched(root, "GoalsPanel");
    // This group holds the titles, the moves and the slots, so one fade covers them all. The plate
    // is on the root, outside both groups, and stays when the halves change.
    goals_ = &goals.AddComponent<Engine::CanvasGroup>();
    ViewUi::Label(goals, "LevelNumber", std::to_string(levelNumber), {140, 40}, {-450, 115}, 32, kText);
    ViewUi::LocalizedLabel(goals, "MovesTitle", "level/moves_title", {260, 60}, {-380, 70}, 44, kText);
    moves_ = &ViewUi::Label(goals, "Moves", "", {260, 130}, {-380, -20}, 110, kText);
    // The title is centred over the row: three slots give -150 + 190 x 2 / 2 = 40, the middle
    // slot's place. The max keeps the unsigned size from wrapping below zero when there are no
    // slots; the title then stands at -150.
    const float slotsMiddle = kSlotsLeft + kSlotStep * static_cast<float>(std::max<std::size_t>(slots.size(), 1) - 1) / 2;
    ViewUi::LocalizedLabel(goals, "GoalsTitle", "level/goals_title", {600, 50}, {slotsMiddle, 105}, 40, kText);
    // The views are sized first and then built in place, so a view's index is the slot number that
    // ShowGoalCount and IconScreenPos take.
    slots_.resize(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots_[i].Build(goals, root, static_cast<int>(i), slots[i].icon, slots[i].count,
                        {kSlotsLeft + kSlotStep * static_cast<float>(i), 0});
    auto& money = ViewUi::Stretched(root, "MoneyPanel");
    money_ = &money.AddComponent<Engine::CanvasGroup>();
    // The gold lies over the goals, so it starts transparent and lets touches through until
    // ShowMoneyPanel.
    money_->SetAlpha(0);
    money_->SetInteractable(false);
    money_->SetBlocksRaycasts(false);
    // The gold half is the shop's button: the shop, or the no-connection
    // window without a store.
    money.AddComponent<Engine::PointerTarget>();
    // The listener captures nothing and looks the controller up at each press, so it does not
    // depend on this panel staying alive.
    money.AddComponent<Engine::Button>().AddListener([] {
        if (auto* purchases = State::PurchasesController::Instance()) purchases->TryOpenShop({});
    });
    goldIcon_ = &ViewUi::Image(money, "GoldIcon", "ui/gold_coin", {130, 130}, {-220, 0}).Object();
    // The counter goes on the label's own object because it looks for its Label there. The text
    // "0" matches the counter's initial shown number.
    gold_ = &ViewUi::Label(money, "Gold", "0", {400, 130}, {60, 0}, 100, kText).Object().AddComponent<LevelGoldCounter>();
}

void LevelTopPanel::ShowMoves(int value, bool unlimited) {
    // Unlimited moves leave the counter blank, whatever `value` is.
    if (auto* moves = moves_.Get()) moves->SetText(unlimited ? "" : CountText(value));
}

void LevelTopPanel::ShowMovesWarning(bool on) {
    if (auto* moves = moves_.Get()) moves->SetColor(on ? kWarning : kText);
}

void LevelTopPanel::ShowGoalCount(int slot, int visibleCount, bool completed) {
    // A slot number outside the built range is ignored.
    if (slot >= 0 && slot < static_cast<int>(slots_.size()))
        slots_[static_cast<std::size_t>(slot)].ShowCount(visibleCount, completed);
}

void LevelTopPanel::ShowGoalsPanel() { Swap(goals_.Get(), money_.Get()); }
void LevelTopPanel::ShowMoneyPanel() { Swap(money_.Get(), goals_.Get()); }

void LevelTopPanel::Swap(Engine::CanvasGroup* shown, Engine::CanvasGroup* hidden) {
    if (shown == nullptr || hidden == nullptr) return;
    // Touches change hands at once, ahead of the fades, so the leaving half cannot be pressed
    // while it is still visible.
    shown->SetInteractable(true);
    shown->SetBlocksRaycasts(true);
    hidden->SetInteractable(false);
    hidden->SetBlocksRaycasts(false);
    // Fades left from an earlier swap are stopped on both halves. Otherwise, on a quick change
    // back, a delayed fade-in could still bring up the half that is now to be hidden.
    Engine::Tweens::Kill(*shown);
    Engine::Tweens::Kill(*hidden);
    // One half fades out before the other fades in: both at once would draw
    // the moves, the goals and the gold over each other.
    Engine::Tweens::Fade(*hidden, 0, FadeDuration / 2);
    // With FadeDuration at 0.5 the old half is gone after 0.25 s and the new one is full at 0.5 s.
    Engine::Tweens::Fade(*shown, 1, FadeDuration / 2)->SetDelay(FadeDuration / 2);
}

void LevelTopPanel::SetGold(int gold) {
    if (auto* counter = gold_.Get()) counter->Show(gold);
}

void LevelTopPanel::AnimateGoldTo(int target) {
    if (auto* counter = gold_.Get()) counter->CountTo(target);
}

Engine::Vec2 LevelTopPanel::MovesScreenPos() const {
    const Engine::Label* moves = moves_.Get();
    // Slot -1 matches no slot, so the answer falls back to the position of the whole panel.
    if (moves == nullptr) return IconScreenPos(-1);
    const Engine::Vec3 at = moves->Object().Position();
    return {at.x, at.y};
}

Engine::Vec2 LevelTopPanel::IconScreenPos(int slot) const {
    // Only an out-of-range number falls back to the panel's root. A valid slot whose icon is gone
    // gives the zero point below.
    const Engine::GameObject* icon = slot >= 0 && slot < static_cast<int>(slots_.size())
                                         ? slots_[static_cast<std::size_t>(slot)].Icon()
                                         : root_.Get();
    if (icon == nullptr) return {};
    const Engine::Vec3 at = icon->Position();
    return {at.x, at.y};
}

}  // namespace Velmoran::Game::Match
