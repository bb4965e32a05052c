/*
 * Runs one showing of the look chooser. Show stores the caller's three callbacks, binds the look
 * buttons to their indexes, marks the current look and starts or switches off the tutorial step. A
 * tap on a look goes through ChangeView, which tells the caller and then moves the mark. Apply and
 * Hide end the showing, and both drop the other's callback, so one ending cannot be followed by
 * the other.
 */
#include "windows/QuestCustomizationWindow.h"

#include <algorithm>

#include "state/customization/QuestCustomizationController.h"
#include "state/links/Outlet.h"
#include "state/locale/LocaleController.h"
#include "windows/BindClick.h"
#include "windows/links/ICustomizationMap.h"

namespace Velmoran::Game::UI {

using State::QuestCustomizationController;

void QuestCustomizationWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(closeButton, applyButton, customizationTutorialStep1, descriptionText, selectViewButtos);
}

void QuestCustomizationWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(closeButton, *this, &QuestCustomizationWindow::Hide);
    BindClick(applyButton, *this, &QuestCustomizationWindow::Apply);
}

void QuestCustomizationWindow::Show(std::function<void()> applyCustomization,
                                    std::function<void(int)> selectCustomizationByIndex,
                                    std::function<void()> cancelCustomization, const std::string& taskId) {
    GameWindow::Show();
    applyCustomization_ = std::move(applyCustomization);
    selectCustomizationByIndex_ = std::move(selectCustomizationByIndex);
    cancelCustomization_ = std::move(cancelCustomization);
    InitButtons(taskId);
    TryShowTutorial();
    if (auto* text = descriptionText.Get())
        text->SetText(Quenzal::State::LocaleController::Instance()->TransFormat(DESCRIPTION_KEY, HIGHLIGHT_START,
                                                                                 HIGHLIGHT_END));
}

// The mark starts on the task's look: the saved choice, else its default
// (the first look for a task without one, as the map's preview does).
void QuestCustomizationWindow::InitButtons(const std::string& taskId) {
    const int count = static_cast<int>(selectViewButtos.size());
    // Sized up front so that without a map the buttons still get an entry each, an empty name. A
    // shorter list from the map is covered by the bounds check in the loop.
    std::vector<std::string> sprites(selectViewButtos.size());
    if (const auto* map = State::Outlet<ICustomizationMap>::Get()) sprites = map->GetSpritesByTaskId(taskId, count);
    Engine::Ref<QuestCustomizationWindow> self(this);
    for (int i = 0; i < count; ++i) {
        auto* button = selectViewButtos[i].Get();
        if (!button) continue;
        // The loop index is copied into the click, so a missing button is skipped without shifting
        // the looks after it.
        button->Init(
            [self, i] {
                if (auto* window = self.Get()) window->ChangeView(i);
            },
            i < static_cast<int>(sprites.size()) ? sprites[i] : std::string());
    }
    // A negative index becomes 0, while 2 stays 2. SetSelected is used rather than ChangeView, so
    // opening the window does not report a choice to the caller.
    SetSelected(std::max(QuestCustomizationController::Instance()->GetViewIndexByTaskId(taskId), 0));
}

void QuestCustomizationWindow::ChangeView(int index) {
    // Called in place, not moved out, because the player may try many looks in one showing.
    if (selectCustomizationByIndex_) selectCustomizationByIndex_(index);
    SetSelected(index);
}

void QuestCustomizationWindow::SetSelected(int index) {
    selected_ = index;
    for (int i = 0; i < static_cast<int>(selectViewButtos.size()); ++i)
        if (auto* button = selectViewButtos[i].Get()) button->ActiveEffect(i == index);
}

// While the tutorial's first step runs the close button is away.
void QuestCustomizationWindow::TryShowTutorial() {
    auto* step = customizationTutorialStep1.Get();
    if (!QuestCustomizationController::Instance()->TryBeginTutorial()) {
        if (step) step->Disable();
        return;
    }
    if (!step) return;
    std::vector<Engine::Button*> buttons;
    // A missing look adds a null entry, so positions still match look indexes: with the second of
    // three absent the list is first, null, third.
    for (const auto& look : selectViewButtos) buttons.push_back(look ? look->MainButton.Get() : nullptr);
    step->Show(buttons);
}

void QuestCustomizationWindow::Apply() {
    // Taken into a local first, so the callable outlives any change the call makes to the members.
    auto apply = std::move(applyCustomization_);
    cancelCustomization_ = nullptr;
    if (apply) apply();
    if (auto* controller = Controller()) controller->Hide();
}

void QuestCustomizationWindow::Hide() {
    // The cancel callback runs after the window is hidden, from this local and not from the
    // member.
    auto cancel = std::move(cancelCustomization_);
    applyCustomization_ = nullptr;
    if (auto* controller = Controller()) controller->Hide();
    if (cancel) cancel();
}

}  // namespace Velmoran::Game::UI
