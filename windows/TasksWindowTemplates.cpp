/*
 * Builds the contents of two windows in code and stores pointers to the pieces in the window's
 * fields, so the window finds its parts without searching. The tasks window gets a fading layer
 * with the list, a single row to serve as template, the end text, the arrow and the episode bar;
 * the gift and the flying star hang from the root instead. Pieces that appear later are created
 * here and switched off at once.
 */
#include "windows/TasksWindowTemplates.h"

#include <string>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "windows/RewardTemplates.h"
#include "windows/TasksWindowStars.h"
#include "windows/flying/FlyingIcon.h"

namespace Velmoran::Game::UI {

namespace {

using Engine::GameObject;
using Engine::Vec2;

constexpr Engine::Color kPanelText{0.30f, 0.20f, 0.12f, 1};
// The row and both its faces share this size, so one face covers exactly the place of the other.
constexpr Vec2 kRowSize{800, 150};

// The face with the task's icon, title and the price on the pay button.
void AddActiveFace(GameObject& row, Map::TaskView& view) {
    auto& face = Part(row, "PanelActive", kRowSize, {});
    view.panelActive = &face;
    view.iconImage = &Picture(face, "Icon", "ui/task_icon", {120, 120}, {-320, 0});
    view.titleText = &PlainText(face, "Title", {420, 120}, {-40, 0}, 40, kPanelText);
    auto& pay = SpriteButton(face, "CompleteButton", "ui/button", {200, 110}, {280, 0});
    view.completeButton = pay.GetComponent<Engine::Button>();
    // The star and the price are children of the button, so they move and hide with it.
    Picture(pay, "Star", "ui/star", {70, 70}, {-50, 0});
    view.starsCount = &PlainText(pay, "StarsCount", {90, 90}, {35, 0}, 48, Engine::Color::White());
}

// The face of a paid task: its check mark and the word for done.
void AddCompletedFace(GameObject& row, Map::TaskView& view) {
    auto& face = Part(row, "PanelCompleted", kRowSize, {});
    view.panelCompleted = &face;
    LocalizedText(face, "Done", "windows/map_tasks/done", {500, 120}, {-80, 0}, 44, kPanelText);
    view.checkmark = &Picture(face, "Checkmark", "ui/checkmark", {110, 110}, {280, 0});
    // A row starts on its active face; TaskView swaps the two while the row is edge-on.
    face.SetActive(false);
}

// The view is added before the faces because both helpers write their pieces into its fields.
void AddRowTemplate(GameObject& list, MapTasksWindow& window) {
    auto& row = Part(list, "TaskRow", kRowSize, {});
    row.AddComponent<Engine::Image>().SetSprite("ui/task_row");
    auto& view = row.AddComponent<Map::TaskView>();
    AddActiveFace(row, view);
    AddCompletedFace(row, view);
    window.templete = &view;
}

Engine::ParticleSystem& Sparkle(GameObject& parent, const std::string& name, Vec2 at) {
    auto& object = Part(parent, name, {40, 40}, at);
    auto& particles = object.AddComponent<Engine::ParticleSystem>();
    particles.Configure().loop = true;
    return particles;
}

// The episode's picture inside the ring that fills with its stars, the
// percentage under it.
void AddEpisodeBar(GameObject& content, MapTasksWindow& window) {
    constexpr Vec2 kRing{260, 260};
    auto& object = Part(content, "EpisodeBar", {800, 320}, {0, -300});
    auto& bar = object.AddComponent<EpisodeProgressBar>();
    // Track and fill use the same ring sprite at the same size, so the fill grows exactly over the
    // faint track.
    Picture(object, "BarBack", "ui/episodes/ring", kRing, {}).SetColor({0.55f, 0.45f, 0.35f, 0.35f});
    bar.shineUnderlay = &Picture(object, "ShineUnderlay", "ui/episodes/shine", {300, 300}, {});
    auto& fill = Picture(object, "ProgressBar", "ui/episodes/ring", kRing, {});
    // The ring starts empty.
    fill.MaterialInstance().SetFloat("_Fill", 0);
    bar.progressBar = &fill;
    bar.shineOverlay = &Picture(object, "ShineOverlay", "ui/episodes/shine", kRing, {});
    for (auto* shine : {bar.shineUnderlay.Get(), bar.shineOverlay.Get()}) shine->Object().SetActive(false);
    bar.episodeImage = &Picture(object, "EpisodeImage", "ui/episodes/ep_01", {170, 170}, {});
    // The ring reaches 130 below the centre, and this text, 60 high around -160, begins right at
    // that edge.
    bar.progressText = &PlainText(object, "ProgressText", {300, 60}, {0, -160}, 44, kPanelText);
    // A child of the fill, placed 10 below the ring's lowest point: 260 / 2 = 130 against 140.
    bar.limiter = &Sparkle(fill.Object(), "Limiter", {0, -140});
    bar.giftParticles = &Sparkle(object, "GiftParticles", {});
    bar.episodesImageSettings = {{"ep_01", "ui/episodes/ep_01"}, {"ep_02", "ui/episodes/ep_02"}};
    window.episodeBar = &bar;
}

}  // namespace

void SetUpMapTasks(WindowTemplateParts& parts, MapTasksWindow& window) {
    GameObject& panel = *parts.content;
    window.exitButton = SpriteButton(panel, "ExitButton", "ui/button_close", {120, 120}, {390, 490})
                            .GetComponent<Engine::Button>();
    // The window's own field and the controller share one button. The root must already carry a
    // WindowController, as the result is used unchecked.
    parts.root->GetComponent<WindowController>()->CloseButton = window.exitButton;
    // A layer of its own under the panel, so that one CanvasGroup fades the list, texts, arrow and
    // bar together.
    auto& content = *GameObject::Create("MainContent", &panel);
    Stretch(content);
    window.mainContentCanvasGroup = &content.AddComponent<Engine::CanvasGroup>();
    // The list covers y from 630 down to -70, and the episode bar starts at -140, which leaves 70
    // between them.
    auto& list = Part(content, "Tasks", {800, 700}, {0, 280});
    window.tasksParent = &list;
    AddRowTemplate(list, window);
    auto& end = LocalizedText(content, "EndTasksText", "windows/map_tasks/no_tasks", {800, 200}, {0, 0}, 44, kPanelText);
    end.SetActive(false);
    window.endTasksDiscriptiontext = &end;
    // The arrow's x of 280 is that of the pay button in a row, so it lines up with the buttons'
    // column.
    auto& arrow = Picture(content, "TutorArrow", "ui/tutorial_arrow", {100, 100}, {280, 380}).Object();
    arrow.SetActive(false);
    window.tutorArrow = &arrow;
    AddEpisodeBar(content, window);
    // The panel stays under the gift while the content fades.
    auto& reward = AddGiftPanel(*parts.root, 3, OverPanel());
    reward.Object().SetActive(false);
    window.mapTaskReward = &reward;

    // The template star and the component that copies it both belong to the root, so the flying
    // copies stay outside the fading content.
    auto& star = Picture(*parts.root, "FlyingMapStar", "ui/star", {70, 70}, {});
    star.Object().SetActive(false);
    auto& stars = parts.root->AddComponent<TasksWindowStars>();
    stars.flyingMapStar = &star.Object().AddComponent<FlyingIcon>();
}

void SetUpNotEnoughtStars(WindowTemplateParts& parts, NotEnoughtStarsWindow& window) {
    LocalizedText(*parts.content, "Message", "windows/not_enought_stars/message", {800, 300}, {0, 100}, 44,
                  kPanelText);
    // Takes the first button the template built, so the order of the template's buttons matters.
    window.OKButton = parts.buttons.at(0)->GetComponent<Engine::Button>();
}

}  // namespace Velmoran::Game::UI
