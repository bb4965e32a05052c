/*
 * Builds the bottom strip in code: a container below the given panel, three plate buttons in it,
 * and the view component on each button. Each Add function creates the child pictures, texts and
 * particles first or along the way and stores their addresses in the view's references.
 * AddStartLevelBottomPanel then hands the three views to the StartLevelBottomPanel component,
 * which drives them at run time.
 */
#include "windows/StartLevelBottomPanelTemplate.h"

#include <memory>
#include <string>

#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "windows/DailyTaskGoalSprites.h"
#include "windows/RewardCountText.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::UI {

namespace {

using Engine::GameObject;
using Engine::Vec2;

// Plates 240 wide centred at -280, 0 and 280 leave gaps of 40 and span -400 to 400, inside the
// strip's 450 to either side. A wider plate needs new offsets in the three Add functions.
constexpr Vec2 kIconSize{240, 200};
constexpr Vec2 kStripSize{900, 220};
// Between the panel's lower edge and the strip's top.
constexpr float kGapBelowPanel = 30;
// Tiers are numbered from 0, so each of the two sprite families needs names ending in 0 to 3.
constexpr int kTiers = 4;
constexpr Engine::Color kCountText{1, 1, 1, 1};

Engine::ParticleSystem& Particles(GameObject& parent, const char* name) {
    return Part(parent, name, {}, {}).AddComponent<Engine::ParticleSystem>();
}

Engine::Image& Bar(GameObject& icon) {
    // The bar covers heights -90 to -50 on the plate, while the 110-high picture at 25 reaches
    // down to -30, so the two do not overlap.
    auto& bar = Picture(icon, "Progress", "ui/daily_task_bar_row", {200, 40}, {0, -70});
    bar.MaterialInstance().SetFloat("_Fill", 0);
    return bar;
}

StarChestIconView& AddChestIcon(GameObject& strip) {
    auto& object = SpriteButton(strip, "StarChestIcon", "ui/icon_plate", kIconSize, {-280, 0});
    Picture(object, "Chest", "ui/treasure_chest", {110, 110}, {0, 25});
    auto& view = object.AddComponent<StarChestIconView>();
    view.progress = &Bar(object);
    // The counter is a child of the bar, so it moves and hides together with it.
    view.counter = &PlainText(view.progress->Object(), "Counter", {200, 40}, {}, 30, kCountText);
    view.readyFX = &Particles(object, "ReadyFX");
    return view;
}

DailyTaskIconView& AddDailyIcon(GameObject& strip) {
    auto& object = SpriteButton(strip, "DailyTaskIcon", "ui/icon_plate", kIconSize, {0, 0});
    auto& view = object.AddComponent<DailyTaskIconView>();
    view.icon = &Picture(object, "Goal", "", {110, 110}, {0, 25});
    view.progress = &Bar(object);
    view.count = &PlainText(view.progress->Object(), "Count", {200, 40}, {}, 30, kCountText);
    std::vector<IconsConfig::IconData> icons;
    for (const auto& [id, sprite] : DailyTaskGoalSprites()) icons.push_back({LowerCase(id), sprite});
    // The table is const and held by a shared pointer, so copies of the view can use the same one.
    view.sprites = std::make_shared<const IconsConfig>("DailyTaskIconView", std::move(icons));
    view.readyFX = &Particles(object, "ReadyFX");
    return view;
}

WinStreakIconView& AddStreakIcon(GameObject& strip) {
    auto& object = SpriteButton(strip, "WinStreakIcon", "ui/icon_plate", kIconSize, {280, 0});
    auto& view = object.AddComponent<WinStreakIconView>();
    view.icon = &Picture(object, "Owl", "", {110, 110}, {0, 25});
    view.icon_new = &Picture(object, "OwlNew", "", {110, 110}, {0, 25});
    view.label = &Picture(object, "Label", "", {180, 40}, {0, -70});
    view.label_new = &Picture(object, "LabelNew", "", {180, 40}, {0, -70});
    // The new icon and label lie exactly over the current ones, so they start hidden.
    view.icon_new->Object().SetActive(false);
    view.label_new->Object().SetActive(false);
    view.updateShine = &Particles(object, "UpdateShine");
    view.labelShine = &Particles(object, "LabelShine");
    // A tier's position in the list is its number: entry 2 pairs dial/tier_2 with
    // ui/win_streak_label_2.
    for (int tier = 0; tier < kTiers; ++tier)
        view.WinStreakSettings.push_back(
            {"dial/tier_" + std::to_string(tier), "ui/win_streak_label_" + std::to_string(tier)});
    return view;
}

}  // namespace

StartLevelBottomPanel& AddStartLevelBottomPanel(GameObject& panel) {
    // The panel must already have its RectTransform and final height, since the strip is placed
    // once from that value.
    const float panelHeight = panel.GetComponent<Engine::RectTransform>()->Size().y;
    // Positions are centre to centre: a panel 1000 high gives -500 - 30 - 110 = -640, which puts
    // the strip's top at -530, 30 below the panel's edge.
    const float y = -panelHeight / 2 - kGapBelowPanel - kStripSize.y / 2;
    auto& strip = Part(panel, "StartLevelBottomPanel", kStripSize, {0, y});
    auto& icons = strip.AddComponent<StartLevelBottomPanel>();
    icons.chestIcon = &AddChestIcon(strip);
    icons.dailyIcon = &AddDailyIcon(strip);
    icons.streakIcon = &AddStreakIcon(strip);
    return icons;
}

}  // namespace Velmoran::Game::UI
