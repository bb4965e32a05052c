/*
 * Shows how many stars the chest has against how many it needs, as text, a bar fill and an effect.
 * Init switches the icon on or off and, when on, subscribes to count changes and draws the first
 * state. Each later event leads to the same Refresh, which reads both numbers from
 * ChestsController, not from the event.
 */
#include "windows/StarChestIconView.h"

#include <string>

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "state/chests/ChestsController.h"
#include "windows/RaiseClickedOnTap.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;

void StarChestIconView::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(progress, counter, readyFX); }

void StarChestIconView::OnCreate() {
    if (auto* image = progress.Get()) image->MaterialInstance();
    RaiseClickedOnTap(*this);
}

void StarChestIconView::OnRemoved() {
    countChange_.Reset();
}

void StarChestIconView::Init(bool active) {
    Object().SetActive(active);
    if (!active) return;
    // Init can run many times, so an existing subscription is kept and not replaced.
    if (!countChange_)
        countChange_ =
            EventManager::Subscribe<Tovask::Events::StarsChest_CountChange>(this, &StarChestIconView::OnCountChange);
    Refresh();
}

void StarChestIconView::OnCountChange(const Tovask::Events::StarsChest_CountChange&) { Refresh(); }

void StarChestIconView::Refresh() {
    const auto* chests = State::ChestsController::Instance();
    if (!chests) return;
    const int received = chests->RecivedStars();
    const int req = chests->StarsReq();
    if (auto* text = counter.Get()) text->SetText(std::to_string(received) + " / " + std::to_string(req));
    // 15 stars of 10 give a fill of 1.5; a requirement of 0 counts as full and avoids dividing by
    // zero.
    if (auto* image = progress.Get())
        image->MaterialInstance().SetFloat("_Fill", req <= 0 ? 1.0f : static_cast<float>(received) / static_cast<float>(req));
    if (auto* fx = readyFX.Get()) {
        if (received >= req)
            fx->Play();
        else
            fx->Stop();
    }
}

}  // namespace Velmoran::Game::UI
