/*
 * Builds a hidden lesson layer over the window for each booster button and lists its tutorial
 * component on the panel. A layer holds a full-size black image, a message plate, an arrow and the
 * tap-to-skip text. Places are computed once from the button's position, so the buttons must be
 * laid out before AddBoosterLessons runs.
 */
#include "windows/tutorials/BoosterLessonTemplates.h"

#include "core/utils/EnumHelpers.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "windows/WindowTemplate.h"
#include "windows/tutorials/SelectPowerUpsTutorial.h"

namespace Velmoran::Game::UI {

namespace {

constexpr Engine::Color kMessageText{0.3f, 0.2f, 0.12f, 1};

// Below its booster, clear of the level's goals: the arrow pointing up at it
// and the message on its plate over the play button, which the lesson's
// dark holds back anyway.
Tutorial::SelectPowerUpsTutorial& AddLesson(Engine::GameObject& window, State::BoosterName name,
                                            UIChooseBoostBtn& button) {
    // The lowered name goes into the layer's name, the tutorId and the message key, so renaming a
    // booster changes all three.
    const std::string id = Tovask::Helpers::EnumHelpers::ToLower(name);
    auto& layer = *Engine::GameObject::Create("Lesson_" + id, &window);
    Stretch(layer);
    auto& black = layer.AddComponent<Engine::Image>();
    // Starts fully transparent; the lesson receives this image as its blackLayer.
    black.SetColor({0, 0, 0, 0});
    auto& lesson = layer.AddComponent<Tutorial::SelectPowerUpsTutorial>();
    lesson.blackLayer = &black;
    lesson.highlight = button.Object().GetComponent<Engine::RectTransform>();
    lesson.openBooster = name;
    lesson.tutorId = "select_" + id;
    lesson.messageNode = "level/boosters/" + id + "/use_description";

    const Engine::Vec3 at = button.Object().Position();
    // The plate stays centred across the window and follows the button only in height, while the
    // arrow also takes its x: for a button at (200, 100) the plate sits at (0, -190) and the arrow
    // at (200, -50).
    auto& message = Picture(layer, "Message", "ui/tooltip_plate", {700, 200}, {0, at.y - 290});
    lesson.messageText = &PlainText(message.Object(), "Text", {640, 160}, {}, 40, kMessageText);
    lesson.tutorialMessage = &message.Object().AddComponent<Engine::Animator>();
    lesson.arrow = &Picture(layer, "Arrow", "ui/tutorial_arrow", {120, 120}, {at.x, at.y - 150});
    lesson.tapToSkip = &LocalizedText(layer, "TapToSkip", "level/tap_to_skip", {700, 80}, {0, -700}, 40,
                                      Engine::Color::White());
    // The parts are switched off separately from the layer, so activating the layer alone doesn't
    // show them.
    for (Engine::GameObject* part : {&message.Object(), &lesson.arrow->Object(), lesson.tapToSkip.Get()})
        part->SetActive(false);
    layer.SetActive(false);
    return lesson;
}

}  // namespace

void AddBoosterLessons(Engine::GameObject& window, BoostersSelectPanel& boosters) {
    for (const auto& entry : boosters._boosterBtns) {
        // Entries without a button are skipped, so an index into tutorials need not match one into
        // _boosterBtns. A second call would add another set.
        if (auto* button = entry.Btn.Get()) boosters.tutorials.push_back(&AddLesson(window, entry.BoosterName, *button));
    }
}

}  // namespace Velmoran::Game::UI
