/*
 * Builds the dialogue panel in code and wires it to the map. AddDialoguePanel creates a canvas of
 * its own with a dimmed panel, fills the panel with two portraits, the phrase plate and two
 * buttons, and stores each part in the DialogueHolder it returns. It also puts the components that
 * act after certain dialogues on the map's object.
 */
#include "map/MapDialogueScene.h"

#include "map/AfterDialogueAction.h"
#include "map/MapHolder.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::Map {

namespace {

using Engine::GameObject;
using Engine::Vec2;

// Over the map's canvas, under the exit panel and the windows.
constexpr int kPanelOrder = 4;
constexpr Engine::Color kDim{0, 0, 0, 0.45f};
constexpr Engine::Color kText{0.30f, 0.20f, 0.12f, 1};
constexpr Vec2 kPortraitSize{440, 560};
constexpr float kPortraitX = 250;
// With a height of 560 the portraits span -410 to 150, and the name plates, 40 above that top
// edge, are centred at 190.
constexpr float kPortraitY = -130;
constexpr Vec2 kPhrasePlateSize{1000, 380};
// The plate's top edge is at -640 + 190 = -450, which is 40 below the portraits' bottom edge.
constexpr Vec2 kPhrasePlateAt{0, -640};
constexpr Vec2 kNextSize{280, 120};
// Inside the phrase plate's lower right corner: the button spans 190 to 470 across and -830 to
// -710 in height, and the plate ends at 500 and -830.
constexpr Vec2 kNextAt{330, -770};
constexpr Vec2 kSkipSize{300, 110};
constexpr Vec2 kSkipAt{360, 700};
// The fourth level won: the fifth, the meadow's last, starts from its dialogue.
constexpr const char* kMilestoneDialogue = "level_004_01_won";
constexpr const char* kMilestoneLevel = "level_005_01";

// Makes one side's portrait at x, whose sign also tells the side. The images and the bubble hang
// on the portrait's own object, the name plate on the panel.
DialogueIcon& AddPortrait(GameObject& panel, const std::string& name, float x) {
    auto& side = Game::UI::Part(panel, name, kPortraitSize, {x, kPortraitY});
    auto& portrait = side.AddComponent<DialogueIcon>();
    // Created before the icon so that it lies behind it.
    portrait.crossFadeIcon = &Game::UI::Picture(side, "CrossFade", "", kPortraitSize, {});
    portrait.icon = &Game::UI::Picture(side, "Icon", "", kPortraitSize, {});
    // The name plate stays put while the portrait grows and shrinks.
    auto& plate = Game::UI::Picture(panel, name + "Name", "map/dialogue/name_plate", {380, 90},
                                    {x, kPortraitY + kPortraitSize.y / 2 + 40});
    portrait.titleImage = &plate.Object();
    portrait.title = &Game::UI::PlainText(plate.Object(), "Title", {360, 80}, {}, 42, kText);
    // The bubble is shifted towards the middle of the screen: 120 to the right on the left side,
    // 120 to the left on the right side. As a child of the portrait it scales with it.
    auto& bubble = Game::UI::Picture(side, "Bubble", "map/dialogue/bubble", {120, 110},
                                     {x < 0 ? 120.0f : -120.0f, -kPortraitSize.y / 2 - 40});
    portrait.dialogueBuble = &bubble.Object();
    return portrait;
}

Engine::Button& AddTextButton(GameObject& parent, const std::string& name, const std::string& sprite,
                              const std::string& key, Vec2 size, Vec2 at) {
    auto& button = Game::UI::SpriteButton(parent, name, sprite, size, at);
    Game::UI::LocalizedText(button, "Label", key, size, {}, 46, Engine::Color::White());
    return *button.GetComponent<Engine::Button>();
}

// These sit on the map's object rather than on the dialogue canvas. Two of them work on the map
// and get a pointer to it; the level starter needs only its dialogue and level ids.
void AddStoryActions(MapHolder& map) {
    GameObject& root = map.Object();
    root.AddComponent<AliveZoneAfterDialogue>().map = &map;
    auto& nextZone = root.AddComponent<OpenNextZoneAfterDialogue>();
    nextZone.dialogueId = "unlock_zone_02";
    nextZone.map = &map;
    auto& starter = root.AddComponent<LevelStarterAfterDialogue>();
    starter.dialogueId = kMilestoneDialogue;
    starter.levelId = kMilestoneLevel;
}

}  // namespace

DialogueHolder& AddDialoguePanel(MapHolder& map, GameObject& buttonElements) {
    auto& canvas = *GameObject::Create("DialogueCanvas");
    Game::UI::Stretch(canvas);
    auto& sorting = canvas.AddComponent<Engine::Canvas>();
    sorting.SetOverrideSorting(true);
    sorting.SetSortingOrder(kPanelOrder);
    auto& panel = *GameObject::Create("DialoguePanel", &canvas);
    Game::UI::Stretch(panel);
    panel.AddComponent<Engine::Image>().SetColor(kDim);
    auto& animator = panel.AddComponent<Engine::Animator>();
    animator.SetClipSet("Map/DialoguePanel");

    // The holder sits on the canvas, not on the panel, so it stays active while the panel is
    // switched off.
    auto& holder = canvas.AddComponent<DialogueHolder>();
    holder.characterLeft = &AddPortrait(panel, "Left", -kPortraitX);
    holder.characterRight = &AddPortrait(panel, "Right", kPortraitX);
    auto& plate = Game::UI::Picture(panel, "PhrasePlate", "map/dialogue/phrase_plate", kPhrasePlateSize, kPhrasePlateAt);
    holder.phrase = &Game::UI::PlainText(plate.Object(), "Phrase", {920, 240}, {0, 40}, 46, kText);
    holder.nextButton = &AddTextButton(panel, "NextButton", "map/dialogue/next", "map/dialogue/next", kNextSize, kNextAt);
    holder.skipButton = &AddTextButton(panel, "SkipButton", "map/dialogue/skip", "map/dialogue/skip", kSkipSize, kSkipAt);
    holder.windowAnimator = &animator;
    holder.buttonElements = &buttonElements;
    // Only the panel is hidden, once all its parts are in place; the canvas stays on.
    panel.SetActive(false);
    AddStoryActions(map);
    return holder;
}

}  // namespace Velmoran::Game::Map
