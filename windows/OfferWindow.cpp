/*
 * Shows the view whose key matches the offer and runs the opener's close action when the window
 * goes. A bought offer hides the window through OnOfferChange; the action itself runs from the
 * window's own hide event or from its removal.
 */
#include "windows/OfferWindow.h"

#include <stdexcept>
#include <utility>

#include "events/EventManager.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;

void OfferWindow::RemapAfterClone(const Engine::CloneMap& map) {
    for (OfferSettings& settings : offers) map.Remap(settings.TypeController);
}

void OfferWindow::OnCreate() {
    GameWindow::OnCreate();
    offerChange_ = EventManager::Subscribe<Tovask::Events::OfferChange>(this, &OfferWindow::OnOfferChange);
    windowHide_ = EventManager::Subscribe<Quenzal::Events::Window_Hide>(this, &OfferWindow::OnWindowHide);
}

void OfferWindow::OnRemoved() {
    // Unsubscribed before the close action runs, so events it raises no longer reach this window.
    offerChange_.Reset();
    windowHide_.Reset();
    RunOnClose();
}

void OfferWindow::Show(const State::OfferInfo& offerInfo, std::function<void()> onClose) {
    GameWindow::Show();
    // Stored before the lookup that may throw, so the action is still held for the close after a
    // failed Show.
    onClose_ = std::move(onClose);
    OfferTypeController* shown = nullptr;
    for (const OfferSettings& settings : offers)
        if (settings.Key == offerInfo.Id) shown = settings.TypeController.Get();
    if (shown == nullptr) throw std::invalid_argument("id " + offerInfo.Id + " not found in offerTypeDict");
    for (const OfferSettings& settings : offers)
        if (auto* view = settings.TypeController.Get()) view->Object().SetActive(view == shown);
    shown->Show(offerInfo);
}

void OfferWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

void OfferWindow::OnOfferChange(const Tovask::Events::OfferChange&) { Hide(); }

void OfferWindow::OnWindowHide(const Quenzal::Events::Window_Hide& e) {
    // The event also names other windows; only this window's own controller counts.
    if (e.Window.Get() == Controller()) RunOnClose();
}

// Once, on the close, the purchase or the window's removal.
void OfferWindow::RunOnClose() {
    // The member is emptied before the call, so a hide followed by the removal, or a close from
    // within the action, finds nothing left to run.
    if (auto onClose = std::exchange(onClose_, {})) onClose();
}

}  // namespace Velmoran::Game::UI
