/*
 * Listens to level events and puts short-lived sprites on the board for actions that the current
 * goals ask for. The start of a level filters the three template lists through the goals into
 * maps. The powerup, combo and match handlers look up their trigger in those maps and hand the
 * result to Show, which spawns at once or after a wait. Configure has to run before the level
 * starts, since caching does nothing without goals.
 */
#include "match/view/DailyTaskPopups.h"

#include "events/EventManager.h"
#include "match/view/ViewSprites.h"
#include "platform/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/SpriteTweens.h"
#include "platform/tween/TransformTweens.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;
using namespace Tovask::Events;

namespace {

constexpr float kPopupSize = 0.9f;

template <class Map, class Key>
const std::string* Find(const Map& popups, const Key& key) {
    const auto found = popups.find(key);
    return found == popups.end() ? nullptr : &found->second;
}

// The entries of `templates` with an effect whose trigger `wanted` holds, by trigger.
template <class Map, class Entries, class KeyOf, class Wanted>
void Cache(Map& popups, const Entries& templates, KeyOf keyOf, Wanted wanted) {
    // Starting from an empty map drops the triggers cached for an earlier level.
    popups.clear();
    // An entry with an empty template is skipped before it is stored, so it does not cancel an
    // earlier entry for the same trigger.
    for (const auto& entry : templates)
        if (!entry.Template.empty() && wanted(keyOf(entry))) popups[keyOf(entry)] = entry.Template;
}

}  // namespace

void DailyTaskPopups::Configure(IDailyTaskGoals& goals, Engine::GameObject& board, const Field& field) {
    goals_ = &goals;
    board_ = &board;
    field_ = &field;
}

void DailyTaskPopups::OnCreate() {
    Component::OnCreate();
    levelStarted_ = EventManager::Subscribe<Level_Started>(this, &DailyTaskPopups::OnLevelStarted);
    levelCompleted_ = EventManager::Subscribe<Level_Completed>(this, &DailyTaskPopups::OnLevelCompleted);
    powerupActivated_ = EventManager::Subscribe<Level_PowerupActivated>(this, &DailyTaskPopups::OnPowerupActivated);
    comboActivated_ = EventManager::Subscribe<Level_PowerupsComboActivated>(this, &DailyTaskPopups::OnComboActivated);
    itemMatched_ = EventManager::Subscribe<Level_ItemMatched>(this, &DailyTaskPopups::OnItemMatched);
}

void DailyTaskPopups::OnRemoved() {
    Unsubscribe();
    Component::OnRemoved();
}

// Runs on a win and again on removal, so a subscription can be reset twice.
void DailyTaskPopups::Unsubscribe() {
    levelStarted_.Reset();
    levelCompleted_.Reset();
    powerupActivated_.Reset();
    comboActivated_.Reset();
    itemMatched_.Reset();
}

void DailyTaskPopups::CacheCurrentPopupsTemplates() {
    if (goals_ == nullptr) return;
    Cache(curPowerupPopups_, PowerupPopupTemplates, [](const PowerupPopup& e) { return e.Kind; },
          [this](PowerupKind kind) { return goals_->GoalsIsContainPowerupKind(kind); });
    Cache(curComboPopups_, ComboPopupTemplates, [](const ComboPopup& e) { return e.Kind; },
          [this](PowerupsComboKind kind) { return goals_->GoalsIsContainPowerupsComboKind(kind); });
    Cache(curMatchPopups_, MatchPopupTemplates, [](const MatchPopup& e) { return e.ItemId; },
          [this](const std::string& id) { return goals_->HasCurrentGoal(id); });
}

void DailyTaskPopups::OnLevelStarted(const Level_Started&) { CacheCurrentPopupsTemplates(); }

void DailyTaskPopups::OnLevelCompleted(const Level_Completed& e) {
    // A lost level keeps its subscriptions, so events that follow still show pop-ups.
    if (e.Win) Unsubscribe();
}

void DailyTaskPopups::OnPowerupActivated(const Level_PowerupActivated& e) {
    // Find gives null for a trigger that isn't cached, and Show takes null as nothing to draw.
    Show(Find(curPowerupPopups_, e.PowerupKind), e.Pos, e.Delay);
}

void DailyTaskPopups::OnComboActivated(const Level_PowerupsComboActivated& e) {
    Show(Find(curComboPopups_, e.ComboKind), e.Pos, e.Delay);
}

// The pop-ups of one match's items spread over a quarter of a second.
void DailyTaskPopups::OnItemMatched(const Level_ItemMatched& e) {
    const std::string* templ = Find(curMatchPopups_, e.ItemId);
    // no
    if (templ != nullptr) Show(templ, e.Pos, e.Delay + Engine::Random::Range(0.0f, MaxItemSpread));
}

// A delay of zero or less spawns within the event call itself, without a routine.
void DailyTaskPopups::Show(const std::string* templ, PositionInfo pos, float delay) {
    if (templ == nullptr) return;
    if (delay > 0) StartRoutine(ShowAfter(*templ, pos, delay));
    else Spawn(*templ, pos);
}

// Takes the template by value: the routine outlives the call that started it, and the map that
// held the string may be cleared by a level start during the wait.
Engine::Routine DailyTaskPopups::ShowAfter(std::string templ, PositionInfo pos, float delay) {
    co_await Engine::WaitForSeconds{delay};
    Spawn(templ, pos);
}

// A burst that swells and fades over the cell.
void DailyTaskPopups::Spawn(const std::string& templ, PositionInfo pos) {
    // Looked up when the pop-up is due, not when it was asked for, because a wait may lie in
    // between.
    Engine::GameObject* board = board_.Get();
    if (board == nullptr || field_ == nullptr) return;
    const Engine::Vec2 at = field_->GetCellWorldPos(pos);
    auto& sprite = AddSprite(*board, "DailyTaskPopup", templ, {kPopupSize, kPopupSize}, at, BoardOrder::Effect);
    Engine::GameObject& object = sprite.Object();
    object.SetLocalScale({0.5f, 0.5f, 1});
    // Growth from 0.5 to 1.3, the fade and the delayed removal all take PopupDuration, so the
    // object goes as it becomes invisible. A change to one length must reach the other two.
    Engine::Tweens::Scale(object, 1.3f, PopupDuration);
    Engine::Tweens::Fade(sprite, 0, PopupDuration);
    Engine::Destroy(object, PopupDuration);
}

}  // namespace Velmoran::Game::Match
