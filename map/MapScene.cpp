#include "map/MapScene.h"

#include "map/ClickManager.h"
#include "map/DailyQuestMainButtonTemplate.h"
#include "map/EndContentManager.h"
#include "map/FeatureButtonTemplate.h"
#include "map/MapBackKey.h"
#include "map/MapButtonsGroup.h"
#include "map/MapButton.h"
#include "map/MapDialogueScene.h"
#include "map/MapElementsActivator.h"
#include "map/MapHolder.h"
#include "map/MapShopButton.h"
#include "map/MapTasksScene.h"
#include "map/PiggyBankButton.h"
#include "map/MapWorldScene.h"
#include "map/OfferButtons.h"
#include "map/StartLevelButton.h"
#include "map/TimedFeatureButtons.h"
#include "map/UILeavingAppWindow.h"
#include "map/UnlimitedLivesButton.h"
#include "map/WheelButton.h"
#include "map/tutorials/MapTutorialsScene.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "windows/WindowTemplate.h"
#include "windows/widgets/CurrentGoldText.h"
#include "windows/widgets/CurrentStarsText.h"
#include "windows/widgets/GoldFlyTarget.h"
#include "windows/widgets/LivePanel.h"
#include "windows/widgets/LivesShopButton.h"
#include "windows/widgets/SettingsButton.h"

namespace Velmoran::Game::Map {

namespace {

using Engine::GameObject;

// Low on the screen, where the thumb rests, clear of the title's play button.
constexpr Engine::Vec2 kPlaySize{420, 180};
constexpr Engine::Vec2 kPlayAt{0, -700};

// The level number on the button, and the endless picture in its place.
void AddPlayFace(GameObject& play, StartLevelButton& button) {
    auto& number = *GameObject::Create("LevelText", &play);
    Game::UI::Stretch(number);
    auto& label = number.AddComponent<Engine::Label>();
    label.SetFontSize(84);
    label.SetColor(Engine::Color::White());
    label.SetRaycastTarget(false);
    button.levelText = &label;
    auto& infinity = *GameObject::Create("InfinityImage", &play);
    Game::UI::Stretch(infinity);
    infinity.AddComponent<Engine::Image>().SetSprite("ui/infinity_plate");
    infinity.GetComponent<Engine::Image>()->SetRaycastTarget(false);
    button.infinityImage = &infinity;
}

StartLevelButton& AddPlayButton(GameObject& canvas, MapHolder& map, MapElementsActivator& activator) {
    auto& play = Game::UI::SpriteButton(canvas, "StartLevelButton", "ui/play_button", kPlaySize, kPlayAt);
    play.SetLocalScale({0, 0, 1});
    play.AddComponent<UI::MapButton>();
    activator.AddElement(State::MapElementsController::Elements::PLAY_BUTTON, play);
    auto& button = play.AddComponent<StartLevelButton>();
    button.Configure(map);
    button.playButtonImage = play.GetComponent<Engine::Image>();
    button.playButtonsSprites = {"ui/play_button", "ui/play_button_hard", "ui/play_button_very_hard"};
    for (const char* font : {"fonts/level_number", "fonts/level_number_hard", "fonts/level_number_very_hard"})
        button.fontMaterials.push_back(std::make_shared<Engine::Material>(font));
    AddPlayFace(play, button);
    return button;
}

// The heads-up row along the top: lives, gold and stars, and the settings.
constexpr float kHudY = 860;
constexpr Engine::Color kHudText{0.30f, 0.20f, 0.12f, 1};
// Below the windows' own sorting order, above the map.
constexpr int kLeavingAppOrder = 5;
constexpr Engine::Vec2 kLeavingAppPanel{900, 600};
constexpr Engine::Vec2 kFeatureColumnSize{170, 900};
constexpr Engine::Vec2 kFeatureColumnAt{450, 200};

Engine::Label& HudLabel(GameObject& parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 at, float font) {
    return Game::UI::PlainText(parent, name, size, at, font, kHudText);
}

// A plate with an icon at its left and the counter's label on it.
GameObject& HudPlate(GameObject& canvas, const std::string& name, const std::string& icon, float x) {
    auto& plate = Game::UI::SpriteButton(canvas, name, "ui/hud_plate", {300, 110}, {x, kHudY});
    auto& picture = *GameObject::Create("Icon", &plate);
    auto& rect = picture.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta({100, 100});
    rect.SetAnchoredPosition({-110, 0});
    picture.AddComponent<Engine::Image>().SetSprite(icon);
    picture.GetComponent<Engine::Image>()->SetRaycastTarget(false);
    return plate;
}

// The top panel over the whole canvas, faded as one map element. Returns
// the stars plate.
GameObject& AddHud(GameObject& mapCanvas, MapElementsActivator& activator) {
    auto& canvas = *GameObject::Create("TopPanel", &mapCanvas);
    Game::UI::Stretch(canvas);
    canvas.AddComponent<UI::MapButton>();
    activator.AddElement(State::MapElementsController::Elements::TOP_PANEL, canvas);
    auto& lives = HudPlate(canvas, "LivePanel", "ui/heart", -360);
    auto& panel = lives.AddComponent<Game::UI::LivePanel>();
    panel.liveCountText = &HudLabel(lives, "Count", {100, 100}, {-110, 0}, 48);
    panel.liveCountText->SetColor(Engine::Color::White());
    panel.timerText = &HudLabel(lives, "Timer", {190, 90}, {40, 0}, 40);
    auto& warning = HudLabel(canvas, "LivesWarning", {500, 70}, {-300, kHudY - 100}, 40);
    auto& message = warning.Object().AddComponent<Tovask::Helpers::WarningMessage>();
    message.warningText = &warning;
    lives.AddComponent<Game::UI::LivesShopButton>().warningMessage = &message;

    auto& gold = HudPlate(canvas, "GoldPanel", "ui/gold_coin", 0);
    // The number keeps clear of the "+" badge in the plate's corner.
    auto& goldText = HudLabel(gold, "Gold", {190, 90}, {15, 0}, 48);
    goldText.Object().AddComponent<Game::UI::CurrentGoldText>();
    gold.AddComponent<Game::UI::GoldFlyTarget>();
    gold.AddComponent<UI::MapShopButton>();
    Game::UI::Picture(gold, "Plus", "ui/badge_plus", {70, 70}, {145, -30});

    auto& stars = HudPlate(canvas, "StarsPanel", "ui/star", 330);
    HudLabel(stars, "Stars", {190, 90}, {40, 0}, 48).Object().AddComponent<Game::UI::CurrentStarsText>();

    Game::UI::SpriteButton(canvas, "SettingsButton", "ui/button_settings", {110, 110}, {470, kHudY - 130})
        .AddComponent<Game::UI::SettingsButton>();
    return stars;
}

// The exit panel over the map and its buttons, under the windows; closed
// until the back key opens it. Its dimming takes the taps beside the panel.
UI::UILeavingAppWindow& AddLeavingAppPanel() {
    auto& root = *GameObject::Create("LeavingAppPanel");
    Game::UI::Stretch(root);
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kLeavingAppOrder);
    root.AddComponent<Engine::Image>().SetColor({0, 0, 0, 0.7f});
    auto& panel = *GameObject::Create("Panel", &root);
    panel.AddComponent<Engine::RectTransform>().SetSizeDelta(kLeavingAppPanel);
    panel.AddComponent<Engine::Image>().SetSprite("ui/window_panel");
    Game::UI::LocalizedText(panel, "Title", "windows/map_leave/title", {760, 120}, {0, 170}, 56, kHudText);
    auto& window = root.AddComponent<UI::UILeavingAppWindow>();
    auto& leave = Game::UI::SpriteButton(panel, "LeaveButton", "ui/button", {360, 130}, {0, -150});
    Game::UI::LocalizedText(leave, "Label", Game::UI::ButtonTextKey("leave"), {360, 130}, {}, 44,
                            Engine::Color::White());
    Engine::Ref<UI::UILeavingAppWindow> self(&window);
    leave.GetComponent<Engine::Button>()->AddListener([self] {
        if (auto* w = self.Get()) w->Leave();
    });
    auto& close = Game::UI::SpriteButton(panel, "CloseButton", "ui/button_close", {120, 120},
                                         {kLeavingAppPanel.x / 2 - 60, kLeavingAppPanel.y / 2 - 60});
    close.GetComponent<Engine::Button>()->AddListener([self] {
        if (auto* w = self.Get()) w->Close();
    });
    root.SetActive(false);
    return window;
}

// Its gold on the plate under the pot, whichever of the plates shows.
void AddPiggyBankButton(FeatureColumn& column) {
    auto& button = AddFeatureButton<Rewards::PiggyBankButton>(
        column, MapElementsActivator::Elements::PIGGY_BANK_BUTTON, "PiggyBankButton", "ui/piggy_bank_pot");
    button.goldValue = &Game::UI::PlainText(button.mainButton->Object(), "Gold", kFeaturePlateSize,
                                            kFeaturePlateAt, 26, kFeaturePlateText);
}

// The offer's hours on the heart, in place of a title.
void AddUnlimitedLivesButton(FeatureColumn& column) {
    auto& button = AddFeatureButton<Rewards::UnlimitedLivesButton>(
        column, MapElementsActivator::Elements::UNLIMITED_LIVES_BUTTON, "UnlimitedLivesButton", "ui/heart");
    button.durationText = &Game::UI::PlainText(button.mainButton->Object(), "Duration", {130, 50}, {0, 10}, 34,
                                               Engine::Color::White());
}

// The column of feature buttons down the right side, under the settings;
// each feature adds its button to it.
void AddFeatureColumn(GameObject& canvas, MapHolder& holder, MapElementsActivator& activator) {
    auto& object = Game::UI::Part(canvas, "FeatureButtons", kFeatureColumnSize, kFeatureColumnAt);
    FeatureColumn column{object, object.AddComponent<UI::MapButtonsGroup>(), activator};
    AddTimedFeatureButtons(column, holder);
    holder.saleButton = &AddOfferButtons(column);
    AddPiggyBankButton(column);
    AddUnlimitedLivesButton(column);
    AddFeatureButton<Rewards::WheelButton>(column, MapElementsActivator::Elements::FORTUNE_WHEEL_BUTTON, "WheelButton",
                                           "ui/fortune_wheel_icon");
}

}  // namespace

MapHolder& BuildMapScene() {
    // The camera first: it is the scene's scrollable camera before anything looks for one.
    const MapWorld world = AddMapWorld();
    auto& root = *GameObject::Create("[MapHolder]");
    auto& activator = root.AddComponent<MapElementsActivator>();
    auto& holder = root.AddComponent<MapHolder>();
    holder.mapElementsActivator = &activator;
    auto& endContent = root.AddComponent<EndContentManager>();
    endContent.soonPlateGo = &world.soonPlate;
    endContent.camera = &world.camera;
    holder.endConentManager = &endContent;

    // Not the windows' "UICanvas": windows and their dimming stay root canvases
    // fitted to the screen. Its buttons stay put on the screen while the world
    // scrolls under them; what no button takes goes to the map's objects.
    auto& canvas = *GameObject::Create("MapCanvas");
    Game::UI::Stretch(canvas);
    canvas.AddComponent<Engine::Canvas>();
    auto& catcher = *GameObject::Create("MapClicks", &canvas);
    Game::UI::Stretch(catcher);
    catcher.AddComponent<Engine::PointerTarget>();
    catcher.AddComponent<ClickManager>().map = &holder;
    AddPlayButton(canvas, holder, activator);
    GameObject& stars = AddHud(canvas, activator);
    AddFeatureColumn(canvas, holder, activator);
    holder.dailyQuestMainButton = &AddDailyQuestMainButton(canvas, holder, activator);
    const MapTasks tasks = AddMapTasks(root, world.world, world.camera, canvas, activator, stars);
    tasks.tasks.map = &holder;
    holder.zonesManager = &tasks.zones;
    holder.questsManager = &tasks.quests;
    holder.taskManager = &tasks.tasks;
    holder.petsManager = &tasks.pets;
    holder.dialogueHolder = &AddDialoguePanel(holder, canvas);
    endContent.dialogueHolder = holder.dialogueHolder;
    holder.questCustomizationManager = &tasks.customizations;
    root.AddComponent<MapBackKey>().leavingApp = &AddLeavingAppPanel();
    AddMapTutorials(holder, canvas);
    return holder;
}

}  // namespace Velmoran::Game::Map
