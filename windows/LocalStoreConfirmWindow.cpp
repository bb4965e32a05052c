/*
 * Asks a yes-or-no question and hands the reply to a stored callback. Show stores it, the buttons
 * and the closing hooks all end in Answer, and whichever runs first uses it up.
 */
#include "windows/LocalStoreConfirmWindow.h"

#include "core/utils/CompositeFormat.h"
#include "state/locale/LocaleController.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

void LocalStoreConfirmWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(message, buyButton, cancelButton);
}

void LocalStoreConfirmWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(buyButton, *this, &LocalStoreConfirmWindow::OnBuy);
    BindClick(cancelButton, *this, &LocalStoreConfirmWindow::OnCancel);
}

void LocalStoreConfirmWindow::Show(const std::string& title, const std::string& price,
                                   std::function<void(bool)> answer) {
    // A question still open from an earlier Show is declined before its callback is replaced.
    Answer(false);
    answer_ = std::move(answer);
    if (auto* text = message.Get()) {
        const auto* locale = Quenzal::State::LocaleController::Instance();
        text->SetText(Quenzal::Utils::Format(locale ? locale->Trans(MESSAGE_KEY) : "{0}: {1}", title, price));
    }
    GameWindow::Show();
}

void LocalStoreConfirmWindow::OnDeactivated() { Answer(false); }

void LocalStoreConfirmWindow::OnRemoved() {
    Answer(false);
    GameWindow::OnRemoved();
}

void LocalStoreConfirmWindow::OnBuy() {
    // Comes before Hide: if closing reached OnDeactivated first, it would answer false and use up
    // the callback.
    Answer(true);
    if (auto* controller = Controller()) controller->Hide();
}

void LocalStoreConfirmWindow::OnCancel() {
    Answer(false);
    if (auto* controller = Controller()) controller->Hide();
}

void LocalStoreConfirmWindow::Answer(bool confirmed) {
    if (auto answer = std::move(answer_)) {
        // A moved-from std::function is left in an unspecified state. Clearing it before the call
        // also lets the callback call Show again without losing the new answer.
        answer_ = nullptr;
        answer(confirmed);
    }
}

}  // namespace Velmoran::Game::UI
