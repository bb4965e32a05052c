/*
 * Builds the daily task button's object tree on the canvas and hands its parts to a
 * DailyQuestMainButton. The root carries that component and is registered with the activator under
 * DAILY_TASK, while the visible pieces hang from a face child. The component is added before the
 * Add helpers run, because each of them stores the objects it makes in the component's fields.
 */
#include "map/DailyQuestMainButtonTemplate.h"

#include "map/MapHolder.h"

#include "map/MapButton.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::Map {

namespace {

using Engine::GameObject;
using Game::UI::LocalizedText;
using Game::UI::Part;
using Game::UI::Picture;
using Game::UI::PlainText;

constexpr Engine::Vec2 kButtonSize{160, 200};
// On the left, across from the feature column: taller than the column's
// buttons, it keeps a place of its own.
constexpr Engine::Vec2 kButtonAt{-450, 550};
constexpr Engine::Color kText{0.30f, 0.20f, 0.12f, 1};
constexpr Engine::Vec2 kFaceSize{130, 130};
constexpr Engine::Vec2 kCountPlate{150, 36};

Engine::ParticleSystem& Particles(GameObject& parent, const char* name) {
    return Part(parent, name, {}, {}).AddComponent<Engine::ParticleSystem>();
}

// The progress fills a ring around the goal (the engine draws "_Fill" round
// the picture's centre); its count sits on a plate under the button.
void AddProgress(GameObject& face, Rewards::DailyQuestMainButton& button) {
    auto& ring = Picture(face, "Progress", "ui/daily_task_progress_ring", kFaceSize, {});
    ring.MaterialInstance().SetFloat("_Fill", 0);
    // The ring is as large as the face it covers, so it leaves pointer hits to the button beneath.
    ring.SetRaycastTarget(false);
    button.QuestProgress = &ring;
    // The ring is what the pulses scale; the count plate hangs from the face and keeps its size.
    button.progressTransform = &ring.Object();
    auto& plate = Picture(face, "ProgressCount", "ui/daily_task_bar_row", kCountPlate, {0, -80});
    button.questProgressText = &PlainText(plate.Object(), "ProgressText", kCountPlate, {}, 26, kText);
    button.ProgressSparks = &Particles(ring.Object(), "ProgressSparks");
}

void AddTimerAndReady(GameObject& face, Rewards::DailyQuestMainButton& button) {
    auto& timer = Part(face, "Timer", {160, 40}, {0, -120});
    timer.AddComponent<Engine::Image>().SetSprite("ui/hud_plate");
    button.timerObject = &timer;
    // The same object twice: timerTransform is the handle that PlayIncrease pulses.
    button.timerTransform = &timer;
    button.timerText = &PlainText(timer, "TimerText", {160, 40}, {}, 26, kText);
    // Ready takes the same place and size as the timer and starts inactive, so the two do not
    // cover each other at first.
    auto& ready = Part(face, "Ready", {160, 40}, {0, -120});
    ready.AddComponent<Engine::Image>().SetSprite("ui/button");
    button.readyObject = &ready;
    auto& readyText = LocalizedText(ready, "ReadyText", "windows/buttons/claim", {160, 40}, {}, 26,
                                    Engine::Color::White());
    button.readyText = readyText.GetComponent<Engine::Label>();
    ready.SetActive(false);
}

void AddFlyingIcon(GameObject& face, Rewards::DailyQuestMainButton& button) {
    // Marks the take-off point. It stays put while the icon flies, and PlayIncrease reads its
    // position to bring the icon back.
    auto& origin = Part(face, "FlyOrigin", {}, {0, 30});
    button.flyOrigin = &origin;
    auto& fly = Picture(face, "FlyIcon", "", {70, 70}, {0, 30});
    button.flyImage = &fly;
    button.flyTransform = &fly.Object();
    // Zero scale hides the icon until a flight grows it.
    fly.Object().SetLocalScale({0, 0, 0});
    // As children of the icon, both particle systems travel with it.
    button.flyGoalParticles = &Particles(fly.Object(), "FlyGoalParticles");
    button.flyIdleParticles = &Particles(fly.Object(), "FlyIdleParticles");
    button.plus_text = &PlainText(face, "PlusText", {120, 50}, {50, 70}, 34, Engine::Color::White());
}

}  // namespace

Rewards::DailyQuestMainButton& AddDailyQuestMainButton(GameObject& canvas, MapHolder& map,
                                                       MapElementsActivator& activator) {
    auto& root = Part(canvas, "DailyQuestMainButton", kButtonSize, kButtonAt);
    root.AddComponent<UI::MapButton>();
    activator.AddElement(MapElementsActivator::Elements::DAILY_TASK, root);
    auto& face = Game::UI::SpriteButton(root, "MainButton", "ui/daily_task_popup", kFaceSize, {0, 30});
    auto& shine = Picture(face, "Shine", "fx/glint", {160, 160}, {});
    shine.Object().SetActive(false);
    auto& icon = Picture(face, "Goal", "", {90, 90}, {});
    // Goal pictures of differing shapes fit the 90 by 90 box without being stretched.
    icon.SetPreserveAspect(true);
    auto& button = root.AddComponent<Rewards::DailyQuestMainButton>();
    button.map = &map;
    button.mainButton = face.GetComponent<Engine::Button>();
    button.shineObject = &shine.Object();
    button.mainImage = &icon;
    AddProgress(face, button);
    AddTimerAndReady(face, button);
    AddFlyingIcon(face, button);
    return button;
}

}  // namespace Velmoran::Game::Map
