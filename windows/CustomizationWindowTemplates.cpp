/*
 * Builds the contents of the two customization windows in code and stores references to the
 * created parts in the windows' fields. The quest window is laid out on its panel, while the
 * introducing window switches its panel off and works on the root. In the quest window the close
 * button has to be made before the tutorial step, which refers to it.
 */
#include "windows/CustomizationWindowTemplates.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Velmoran::Game::UI {

namespace {

using Engine::GameObject;
using Engine::Vec2;

constexpr Engine::Color kPanelText{0.30f, 0.20f, 0.12f, 1};
constexpr int kLooks = 3;
constexpr Vec2 kLookSize{240, 240};
constexpr float kLookGap = 280;

// Indexes 0, 1 and 2 give x of -280, 0 and 280, so the row is centred only for three looks;
// changing kLooks means changing this offset and the arrows' as well. The selection frame is 30
// larger than the button each way and starts hidden, and the icon starts without a sprite.
Map::UI::QuestCustomizationViewButton& AddLookButton(GameObject& parent, int index) {
    auto& object = SpriteButton(parent, "Look" + std::to_string(index), "ui/task_row", kLookSize,
                                {(static_cast<float>(index) - 1) * kLookGap, 60});
    auto& look = object.AddComponent<Map::UI::QuestCustomizationViewButton>();
    auto& effect = Picture(object, "Selected", "ui/selection", {kLookSize.x + 30, kLookSize.y + 30}, {});
    effect.SetAlpha(0.6f);
    effect.Object().SetActive(false);
    look.buttonEffect = &effect.Object();
    look.icon = &Picture(object, "Icon", "", {200, 150}, {});
    return look;
}

}  // namespace

void SetUpQuestCustomization(WindowTemplateParts& parts, QuestCustomizationWindow& window) {
    GameObject& panel = *parts.content;
    window.closeButton =
        SpriteButton(panel, "CloseButton", "ui/button_close", {120, 120}, {390, 490}).GetComponent<Engine::Button>();
    // The template must have been given at least one button, as at(0) throws otherwise.
    window.applyButton = parts.buttons.at(0)->GetComponent<Engine::Button>();
    window.descriptionText = &PlainText(panel, "Description", {800, 160}, {0, 300}, 44, kPanelText);
    for (int i = 0; i < kLooks; ++i) window.selectViewButtos.emplace_back(&AddLookButton(panel, i));
    auto& stepObject = Part(panel, "TutorialStep1", {900, 200}, {0, -150});
    auto& step = stepObject.AddComponent<Map::UI::QuestCustomizationTutorialStep1>();
    // Arrows are added in the same order and at the same x as the looks, so arrow i belongs to
    // look i.
    for (int i = 0; i < kLooks; ++i) {
        auto& arrow = Picture(stepObject, "Arrow" + std::to_string(i), "ui/tutorial_arrow", {90, 90},
                              {(static_cast<float>(i) - 1) * kLookGap, 0});
        arrow.Object().SetActive(false);
        step.buttonArrows.emplace_back(&arrow.Object());
    }
    auto& hint =
        LocalizedText(stepObject, "Hint", "windows/quest_customization/tutorial", {800, 80}, {0, -90}, 40, kPanelText);
    // Like the arrows, the hint starts inactive, so nothing of the lesson shows until it is
    // switched on.
    hint.SetActive(false);
    step.dialogueWindow = &hint;
    step.closeButton = &window.closeButton->Object();
    window.customizationTutorialStep1 = &step;
}

void SetUpIntroduceCustomization(WindowTemplateParts& parts, IntroduceCustomizationWindow& window) {
    // The arrow and the plate hang on the root because children of the inactive panel would not be
    // shown.
    parts.content->SetActive(false);
    GameObject& root = *parts.root;
    window.arrow = &Picture(root, "Arrow", "ui/tutorial_arrow", {110, 110}, {}).Object();
    auto& plate = Picture(root, "Plate", "ui/task_row", {860, 170}, {0, -620});
    LocalizedText(plate.Object(), "Message", "windows/introduce_customization/message", {800, 150}, {}, 42,
                  kPanelText);
}

}  // namespace Velmoran::Game::UI
