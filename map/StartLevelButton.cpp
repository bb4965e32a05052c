/*
 * Shows the level to play next and passes a tap on it to the map. OnCreate registers the button
 * globally and subscribes to the map's start, Configure connects the map whose readiness makes it
 * clickable, and PostStart fills in the number and look. The tap relies on isInfinity_ as
 * ShowCurLevelIndex last set it, so a change in progress shows up only after that method runs
 * again.
 */
#include "map/StartLevelButton.h"

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "map/MapHolder.h"
#include "windows/BindClick.h"
#include "windows/flying/FlyingResourcesManager.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "state/DefsController.h"
#include "state/map/MapController.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::Game::Map {

using Quenzal::Events::EventManager;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

void StartLevelButton::OnCreate() {
    StarterBehaviour::OnCreate();
    instance_ = this;
    // Rewards other than gold and lives fly to the play button.
    Tovask::Tools::FlyingResourcesManager::CurrentBoostTarget = &Object();
    button_ = Object().GetComponent<Engine::Button>();
    Game::UI::BindClick(button_, *this, &StartLevelButton::OnClick);
    mapInited_ = EventManager::Subscribe<Tovask::Events::OnMapInited>(this, &StartLevelButton::OnMapInited);
    if (auto* picture = infinityImage.Get()) picture->SetActive(false);
    if (auto* text = levelText.Get()) text->Object().SetActive(true);
}

void StartLevelButton::Configure(MapHolder& map) {
    map_ = &map;
    // The listener holds a reference it checks on each call, not a bare this, so a notice after
    // the button is gone does nothing.
    Engine::Ref<StartLevelButton> self(this);
    readyListener_ = map.AddReadyListener([self](bool ready) {
        if (auto* b = self.Get()) b->OnChangeMapReadyState(ready);
    });
}

void StartLevelButton::OnRemoved() {
    // Both globals are cleared only while they still point here; a button created later may
    // already have taken them over, and its entry must survive.
    if (instance_.Get() == this) instance_ = nullptr;
    if (Tovask::Tools::FlyingResourcesManager::CurrentBoostTarget.Get() == &Object())
        Tovask::Tools::FlyingResourcesManager::CurrentBoostTarget = nullptr;
    mapInited_.Reset();
    readyListener_.Reset();
    StarterBehaviour::OnRemoved();
}

void StartLevelButton::PostStart() { ShowCurLevelIndex(); }

void StartLevelButton::OnMapInited(const Tovask::Events::OnMapInited&) { SetActive(true); }

void StartLevelButton::SetActive(bool active) {
    Engine::Tweens::Scale(Object(), active ? 1.0f : 0.0f, GROW_SECONDS);
    // Makes the growth on OnMapInited a one-time event: after the first SetActive, whichever way
    // it scales, later map starts no longer reach this button.
    mapInited_.Reset();
}

void StartLevelButton::OnChangeMapReadyState(bool ready) {
    if (auto* button = button_.Get()) button->SetInteractable(ready);
}

void StartLevelButton::ShowCurLevelIndex() {
    const auto* progress = State::ProgressController::Instance();
    // The infinity picture and the level number exclude each other, and with all levels completed
    // there is no number or difficulty to look up.
    isInfinity_ = progress->AllLevelsCompleted();
    if (auto* picture = infinityImage.Get()) picture->SetActive(isInfinity_);
    if (auto* text = levelText.Get()) text->Object().SetActive(!isInfinity_);
    if (isInfinity_) return;

    const std::string levelId = progress->GetActiveLevelId();
    const int number = State::MapController::Instance()->Structure().GetLevelIndex(levelId);
    const auto* level = State::DefsController::Instance()->GetLevelInfoById(levelId);
    // A level without a definition counts as difficulty 0 and takes the first sprite and font.
    const int difficulty = level ? level->DifficultyLevel : 0;
    // Checked before the casts to size_t, where a negative difficulty would turn into a huge
    // index.
    const bool known = difficulty >= 0;
    if (auto* image = playButtonImage.Get()) {
        if (known && static_cast<size_t>(difficulty) < playButtonsSprites.size()) {
            image->SetSprite(playButtonsSprites[static_cast<size_t>(difficulty)]);
        } else {
            // A difficulty outside the list is logged and the sprite emptied, so the look of an
            // earlier level does not stay. With three sprites, 0 to 2 are found and 3 ends here.
            Log::TraceErrorFormat(LogTag::UI, "can't find sprite for difficulty {0}", difficulty);
            image->SetSprite("");
        }
    }
    if (auto* text = levelText.Get()) {
        if (known && static_cast<size_t>(difficulty) < fontMaterials.size()) {
            text->SetMaterial(fontMaterials[static_cast<size_t>(difficulty)]);
        } else {
            Log::TraceErrorFormat(LogTag::UI, "can't find font for difficulty {0}", difficulty);
            text->SetMaterial(nullptr);
        }
        // The number is set even when no font material matched.
        text->SetText(std::to_string(number));
    }
}

void StartLevelButton::OnClick() {
    auto* map = map_.Get();
    // Checked here as well as through SetInteractable, since the button may be clicked before
    // Configure has given it a map.
    if (!map || !map->IsReady()) return;
    // A press effect of 0.45 seconds in total. Nothing waits for it: the map gets the click in
    // this same call.
    auto press = Engine::Tweens::NewSequence();
    press->Append(Engine::Tweens::Scale(Object(), 0.85f, 0.05f))
        .Append(Engine::Tweens::Scale(Object(), 1.1f, 0.15f))
        .Append(Engine::Tweens::Scale(Object(), 0.95f, 0.15f))
        .Append(Engine::Tweens::Scale(Object(), 1.0f, 0.1f));
    const auto* progress = State::ProgressController::Instance();
    // With all levels completed the active level gives way to a repeatable one, matching the
    // infinity picture on display.
    map->OnDotClick(isInfinity_ ? progress->GetActiveRepeatableLevelId() : progress->GetActiveLevelId());
}

}  // namespace Velmoran::Game::Map
