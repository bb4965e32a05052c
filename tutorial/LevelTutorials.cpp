#include "tutorial/LevelTutorials.h"

#include <string>
#include <vector>

#include "match/view/LevelLayers.h"
#include "match/view/ViewUi.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "state/DefsController.h"
#include "state/level/LevelController.h"
#include "state/locale/LocaleController.h"
#include "tutorial/InLevelTutorial.h"
#include "tutorial/LevelTutorialStep.h"
#include "tutorial/TutorApplyForcedPositions.h"
#include "tutorial/TutorPanelClearOfBoard.h"

namespace Velmoran::Game::Tutorial {

namespace {

constexpr Engine::Color kText{0.30f, 0.20f, 0.12f, 1};

std::string Translate(const std::string& key) {
    const auto* locale = Quenzal::State::LocaleController::Instance();
    return locale ? locale->Trans(key) : key;
}

// A hidden panel, placed below the board as it opens, letting touches through to the board once open.
Engine::Ref<TutorialStepWindow> AddPanel(Engine::GameObject& canvas, const std::string& tutorId, int index) {
    auto& panel = Match::ViewUi::Image(canvas, "Step" + std::to_string(index), "ui/panel_tip", {1000, 170},
                                       {0, 420}, {0.5f, 0})
                      .Object();
    Engine::Label& text =
        Match::ViewUi::Label(panel, "Message", Translate(StepTextKey(tutorId, index)), {940, 140}, {0, 0}, 34, kText);
    auto& group = panel.AddComponent<Engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    panel.SetActive(false);
    auto& window = panel.AddComponent<TutorialStepWindow>();
    window.Configure(group, &text);
    panel.AddComponent<TutorPanelClearOfBoard>();
    return &window;
}

void AddTutorial(const State::TutorialInfo& tutorial) {
    auto& runner = *Engine::GameObject::Create("Tutorial_" + tutorial.Id);
    auto& canvas = *Engine::GameObject::Create("Panels", &runner);
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(Match::LevelLayers::TutorialPanels);
    canvas.AddComponent<Engine::CanvasScaler>();
    std::vector<Engine::Ref<TutorialStepWindow>> panels;
    for (const State::TutorialStepInfo& step : tutorial.Steps) panels.push_back(AddPanel(canvas, tutorial.Id, step.Index));
    runner.AddComponent<TutorApplyForcedPositions>();
    runner.AddComponent<InLevelTutorial>().Configure(tutorial.Id, std::move(panels));
}

}  // namespace

std::string StepTextKey(const std::string& tutorId, int stepIndex) {
    return "tutorial/" + tutorId + "/step_" + std::to_string(stepIndex);
}

std::shared_ptr<Match::ITutorialStep> AddLevelTutorials() {
    const auto* levels = State::LevelController::Instance();
    const auto* defs = State::DefsController::Instance();
    if (levels && defs && levels->IsLevelActive()) {
        const std::string& level = levels->GetCurLevelInfo().Name;
        for (const auto& [id, tutorial] : defs->Defs().Tutorials)
            if (tutorial.LevelId == level) AddTutorial(tutorial);
    }
    return std::make_shared<LevelTutorialStep>();
}

}  // namespace Velmoran::Game::Tutorial
