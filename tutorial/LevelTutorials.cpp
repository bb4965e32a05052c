#include "tutorial/LevelTutorials.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "match/view/BoosterButtonView.h"
#include "match/view/BoosterButtonsRow.h"
#include "match/view/BoosterTips.h"
#include "match/view/LevelLayers.h"
#include "match/view/ViewUi.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "state/DefsController.h"
#include "state/boosters/BoostersController.h"
#include "state/level/LevelController.h"
#include "state/locale/LocaleController.h"
#include "tutorial/InLevelTutorial.h"
#include "tutorial/LevelTutorialStep.h"
#include "tutorial/TutorApplyForcedPositions.h"
#include "tutorial/TutorBlockNonHighlightedCells.h"
#include "tutorial/TutorForceShowDirections.h"
#include "tutorial/TutorHideBoosterButtonCouter.h"
#include "tutorial/TutorHighlightBoosterButton.h"
#include "tutorial/TutorHighlightWidget.h"
#include "tutorial/TutorMaskNonHighlightedCells.h"
#include "tutorial/TutorPanelClearOfBoard.h"
#include "tutorial/TutorRaycastsBlocker.h"
#include "tutorial/TutorShowBoosterButtonCouter.h"

namespace Velmoran::Game::Tutorial {

namespace {

constexpr Engine::Color kText{0.30f, 0.20f, 0.12f, 1};
constexpr Engine::Color kShade{0.02f, 0.02f, 0.06f, 0.7f};
// The step option naming the booster whose button a step teaches.
constexpr const char* kBoosterOption = "highlight_booster";

std::string Translate(const std::string& key) {
    const auto* locale = Quenzal::State::LocaleController::Instance();
    return locale ? locale->Trans(key) : key;
}

// What the steps of one tutorial share: their canvas and, under it, bottom
// to top, the board's darkening, the panels, the touch blocker and the lift
// that raises a taught button above them all.
struct TutorialCanvas {
    Engine::GameObject* canvas;
    Engine::GameObject* mask;
    Engine::GameObject* maskPiece;
};

TutorialCanvas AddCanvas(Engine::GameObject& runner) {
    auto& canvas = *Engine::GameObject::Create("Panels", &runner);
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(Match::LevelLayers::TutorialPanels);
    canvas.AddComponent<Engine::CanvasScaler>();
    auto& mask = Match::ViewUi::Stretched(canvas, "Mask");
    auto& piece = Match::ViewUi::Image(mask, "MaskPiece", "", {100, 100}, {0, 0}).Object();
    piece.GetComponent<Engine::Image>()->SetColor(kShade);
    piece.SetActive(false);
    return {&canvas, &mask, &piece};
}

Engine::Label& AddText(Engine::GameObject& parent, const std::string& tutorId, int index) {
    return Match::ViewUi::Label(parent, "Message", Translate(StepTextKey(tutorId, index)), {940, 140}, {0, 0}, 34,
                                kText);
}

// What a step's panel keeps above, in UI units from the screen's foot: the
// booster buttons while a booster step lifts one, and the armed booster's
// tip in the step after it.
float PanelFloor(bool teachesBooster, bool afterBoosterStep) {
    float floor = 0;
    if (teachesBooster) floor = Match::BoosterButtonsRow::Bottom + Match::BoosterButtonView::Size.y;
    if (afterBoosterStep) floor = std::max(floor, Match::BoosterTips::Bottom + Match::BoosterTips::Height);
    return floor;
}

// A hidden panel, placed clear of the board as it opens, letting touches through to the board once open.
TutorialStepWindow& AddBoardPanel(Engine::GameObject& canvas, const std::string& tutorId, int index, float floor) {
    auto& panel = Match::ViewUi::Image(canvas, "Step" + std::to_string(index), "ui/panel_tip", {1000, 170},
                                       {0, 420}, {0.5f, 0})
                      .Object();
    Engine::Label& text = AddText(panel, tutorId, index);
    auto& group = panel.AddComponent<Engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    panel.SetActive(false);
    auto& window = panel.AddComponent<TutorialStepWindow>();
    window.Configure(group, &text);
    panel.AddComponent<TutorPanelClearOfBoard>().Configure(panel, floor);
    return window;
}

// A hidden screen-wide darkening that takes every touch, with its tip clear of the board.
TutorialStepWindow& AddBoosterPanel(Engine::GameObject& canvas, const std::string& tutorId, int index, float floor) {
    auto& panel = Match::ViewUi::Stretched(canvas, "Step" + std::to_string(index));
    panel.AddComponent<Engine::Image>().SetColor(kShade);
    auto& tip = Match::ViewUi::Image(panel, "Tip", "ui/panel_tip", {1000, 170}, {0, 420}, {0.5f, 0}).Object();
    Engine::Label& text = AddText(tip, tutorId, index);
    auto& group = panel.AddComponent<Engine::CanvasGroup>();
    panel.SetActive(false);
    auto& window = panel.AddComponent<TutorialStepWindow>();
    window.Configure(group, &text);
    panel.AddComponent<TutorPanelClearOfBoard>().Configure(tip, floor);
    return window;
}

// The steps' panels in order and, of those that teach a booster, the index and the booster.
struct TutorialSteps {
    std::vector<Engine::Ref<TutorialStepWindow>> panels;
    std::vector<std::pair<size_t, State::BoosterName>> boosterSteps;
};

// The booster a step teaches; none for a board step, or, logged, for a name no booster has.
std::optional<State::BoosterName> TaughtBooster(const std::string& tutorId, const State::TutorialStepInfo& step) {
    const auto option = step.CustomOptions.find(kBoosterOption);
    if (option == step.CustomOptions.end()) return std::nullopt;
    try {
        return State::BoostersController::BoosterNameConvert(option->second);
    } catch (const std::invalid_argument&) {
        Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::Tutorial,
                                              "Tutorial '{0}' step {1}: no booster '{2}'; the step stays on the board",
                                              tutorId, step.Index, option->second);
        return std::nullopt;
    }
}

TutorialSteps AddSteps(Engine::GameObject& canvas, const State::TutorialInfo& tutorial) {
    TutorialSteps steps;
    bool afterBoosterStep = false;
    for (const State::TutorialStepInfo& step : tutorial.Steps) {
        const std::optional<State::BoosterName> booster = TaughtBooster(tutorial.Id, step);
        const float floor = PanelFloor(booster.has_value(), afterBoosterStep);
        afterBoosterStep = booster.has_value();
        if (!booster) {
            steps.panels.emplace_back(&AddBoardPanel(canvas, tutorial.Id, step.Index, floor));
            continue;
        }
        steps.boosterSteps.emplace_back(steps.panels.size(), *booster);
        steps.panels.emplace_back(&AddBoosterPanel(canvas, tutorial.Id, step.Index, floor));
    }
    return steps;
}

// A booster step lifts the booster's button, its count hidden until the next step has used the gift.
void AddBoosterHandlers(const TutorialSteps& steps, InLevelTutorial& runner, Engine::GameObject& lift) {
    for (const auto& [index, booster] : steps.boosterSteps) {
        Engine::GameObject& panel = steps.panels[index]->Object();
        panel.AddComponent<TutorHighlightBoosterButton>().Configure(runner, booster, lift);
        panel.AddComponent<TutorHideBoosterButtonCouter>().Configure(booster);
        Engine::GameObject& next = index + 1 < steps.panels.size() ? steps.panels[index + 1]->Object() : panel;
        next.AddComponent<TutorShowBoosterButtonCouter>().Configure(booster);
    }
}

// The step options that lift a part of the level's screen above the step's
// darkening, or play the move directions when the step completes.
template <class Lift>
void AddLiftOn(const State::TutorialStepInfo& step, const char* option, Engine::GameObject& panel,
               Engine::GameObject& lift) {
    if (step.CustomOptions.contains(option)) panel.AddComponent<Lift>().Configure(lift);
}

void AddScreenHandlers(const State::TutorialInfo& tutorial, const TutorialSteps& steps, Engine::GameObject& lift) {
    for (size_t index = 0; index < tutorial.Steps.size() && index < steps.panels.size(); ++index) {
        const State::TutorialStepInfo& step = tutorial.Steps[index];
        Engine::GameObject& panel = steps.panels[index]->Object();
        AddLiftOn<TutorHighlightLevelGoals>(step, "highlight_goals", panel, lift);
        AddLiftOn<TutorHighlightMovesCounter>(step, "highlight_moves", panel, lift);
        AddLiftOn<TutorHighlightPowerupsDial>(step, "highlight_dial", panel, lift);
        if (step.CustomOptions.contains("show_directions")) panel.AddComponent<TutorForceShowDirections>();
    }
}

void AddTutorial(const State::TutorialInfo& tutorial, Match::LevelStarter& level) {
    auto& runner = *Engine::GameObject::Create("Tutorial_" + tutorial.Id);
    const TutorialCanvas layers = AddCanvas(runner);
    auto& runnerComponent = runner.AddComponent<InLevelTutorial>();
    TutorialSteps steps = AddSteps(*layers.canvas, tutorial);
    auto& blocker = Match::ViewUi::Stretched(*layers.canvas, "RaycastsBlocker").AddComponent<TutorRaycastsBlocker>();
    auto& lift = Match::ViewUi::Stretched(*layers.canvas, "Lift");
    AddBoosterHandlers(steps, runnerComponent, lift);
    AddScreenHandlers(tutorial, steps, lift);
    runner.AddComponent<TutorApplyForcedPositions>();
    runner.AddComponent<TutorBlockNonHighlightedCells>().Configure(blocker);
    runner.AddComponent<TutorMaskNonHighlightedCells>().Configure(*layers.mask, *layers.maskPiece);
    runnerComponent.Configure(level, tutorial.Id, std::move(steps.panels));
}

}  // namespace

std::string StepTextKey(const std::string& tutorId, int stepIndex) {
    return "tutorial/" + tutorId + "/step_" + std::to_string(stepIndex);
}

std::shared_ptr<Match::ITutorialStep> AddLevelTutorials(Match::LevelStarter& level) {
    const auto* levels = State::LevelController::Instance();
    const auto* defs = State::DefsController::Instance();
    if (levels && defs && levels->IsLevelActive()) {
        const std::string& levelId = levels->GetCurLevelInfo().Name;
        for (const auto& [id, tutorial] : defs->Defs().Tutorials)
            if (tutorial.LevelId == levelId) AddTutorial(tutorial, level);
    }
    return std::make_shared<LevelTutorialStep>();
}

}  // namespace Velmoran::Game::Tutorial
