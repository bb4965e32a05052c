/*
 * Builds the daily task window's parts under the panel it is given and stores those needed later
 * in the fields of the window and its animation. SetUpDailyTask makes a Content object with the
 * CanvasGroup, then adds the task face, the reward and the timer to it. Sprites and texts that
 * depend on the task are left to DailyTaskWindow and DailyTaskWindowAnimation at run time.
 */
#include "windows/DailyTaskTemplates.h"

#include <string>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "windows/widgets/AnimatedProgressBarTemplate.h"

namespace Velmoran::Game::UI {

namespace {

using Engine::GameObject;
using Engine::Vec2;

constexpr Engine::Color kPanelText{0.30f, 0.20f, 0.12f, 1};
constexpr int kTasksPerDay = 3;
constexpr Engine::Vec2 kBar{600, 70};

Engine::ParticleSystem& Particles(GameObject& parent, const std::string& name) {
    return Part(parent, name, {}, {}).AddComponent<Engine::ParticleSystem>();
}

// The bar on its track, the star riding its end, with the "done/needed" count.
Map::UI::AnimatedProgressBar& ProgressBar(GameObject& parent) {
    auto& object = Part(parent, "ProgressBar", kBar, {0, -90});
    object.AddComponent<Engine::Image>().SetSprite("ui/daily_task_bar_row");
    return AddAnimatedProgressBar(object, kBar, "ui/star", 44, kPanelText);
}

void AddTaskFace(GameObject& content, DailyTaskWindow& window) {
    auto& animation = content.AddComponent<DailyTaskWindowAnimation>();
    auto& face = animation.mainWindow;
    // The sprite names count from 1 and the lists from 0, so StepIndex 0 picks ui/daily_task_row_1
    // and 2 picks ui/daily_task_row_3. InitBg logs an error for an index past these lists, so a
    // longer chain needs more sprites here.
    for (int i = 1; i <= kTasksPerDay; ++i) {
        face.windowSettings.bgSprites.push_back("ui/daily_task_row_" + std::to_string(i));
        face.windowSettings.crossSprites.push_back("ui/daily_task_corner_" + std::to_string(i));
    }
    face.bgImage = &Picture(content, "Bg", "", {800, 520}, {0, 80});
    face.crossImage = &Picture(content, "Cross", "", {120, 120}, {-340, 280});
    face.goalImage = &Picture(content, "Goal", "", {200, 200}, {0, 200});
    face.goalImage->SetPreserveAspect(true);
    face.descriptionText = &PlainText(content, "Description", {760, 110}, {0, 30}, 44, kPanelText);
    face.dailyTaskProgressBar = &ProgressBar(content);
    face.bgOverSparks = &Particles(content, "BgOverSparks");
    face.descriptionSparks = &Particles(content, "DescriptionSparks");
    face.fireworksParticles = &Particles(content, "Fireworks");
    window.dailyTaskWindowAnimation = &animation;
}

void AddReward(GameObject& content, DailyTaskWindow& window) {
    Picture(content, "Coin", "ui/gold_coin", {90, 90}, {-70, -230});
    window.goldReward = &PlainText(content, "GoldReward", {200, 90}, {60, -230}, 52, kPanelText);
    auto& coin = Picture(content, "FlyingCoin", "ui/gold_coin", {90, 90}, {-70, -230});
    window._flyingGoldPrebab = &coin.Object().AddComponent<FlyingIcon>();
    window._flyingGoldPrebab->_icon = &coin;
    // Inactive because it is not part of the resting picture: GetRewardsAnimRoutine hands it to
    // StartFlyGold.
    coin.Object().SetActive(false);
    window.rewardparticles = &Particles(content, "RewardParticles");
}

}  // namespace

void SetUpDailyTask(WindowTemplateParts& parts, DailyTaskWindow& window) {
    GameObject& panel = *parts.content;
    auto& content = Part(panel, "Content", {900, 1100}, {});
    window.canvasGroup = &content.AddComponent<Engine::CanvasGroup>();
    window.titleText = &PlainText(content, "TaskTitle", {760, 70}, {0, 372}, 44, kPanelText);
    AddTaskFace(content, window);
    AddReward(content, window);
    // "Time left" reads before its value, on one line.
    window.timer = &PlainText(content, "Timer", {320, 70}, {170, -320}, 44, kPanelText);
    // Hung on the panel, not on Content, so fading Content's CanvasGroup leaves it alone. Content
    // has no offset, so -170 here and 170 for the timer, at the same height, put label and value
    // side by side.
    auto& clock = Part(panel, "Clock", {340, 70}, {-170, -320});
    LocalizedText(clock, "TimeLeft", "windows/daily_task/time_left", {340, 70}, {}, 44, kPanelText);
    window.clockGamgeObject = &clock;
    // The button is not made here, so parts must already hold it.
    window.getButton = parts.buttons.at(0)->GetComponent<Engine::Button>();
}

}  // namespace Velmoran::Game::UI
