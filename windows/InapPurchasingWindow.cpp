/*
 * Shows a few offers first and all of them on request, animating each item in and out. ShowItem
 * and HideItem share delay_, which grows with each animation they start so that items follow one
 * another; a new batch sets it back to 0. sequences_ keeps the latest animation of each item,
 * which is finished before another begins. OnLateUpdate stacks the items by their current heights,
 * so an item is taken out of the stack by giving it height 0. The close callback waits for the
 * window manager's hide event.
 */
#include "windows/InapPurchasingWindow.h"

#include <algorithm>

#include "events/EventManager.h"
#include "platform/CanvasGroup.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "presentation/windows/WindowType.h"
#include "state/links/Outlet.h"
#include "state/purchases/PurchasesController.h"
#include "windows/BindClick.h"
#include "windows/IOfferwall.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;

namespace {

constexpr float kStagger = 0.05f;

Engine::CanvasGroup* Group(Engine::GameObject& item) { return item.GetComponent<Engine::CanvasGroup>(); }

void SetHeight(Engine::GameObject& item, float height) {
    if (auto* rect = item.GetComponent<Engine::RectTransform>()) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

// A hidden item stays active, so without this an invisible one could still catch clicks.
void SetTakesInput(Engine::GameObject& item, bool on) {
    if (auto* group = Group(item)) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

}  // namespace

void InapPurchasingWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(showAllButton, closeButton, showAllParent, offerwall, elementsPanel, scrollRect, allPackProducts,
              allGoldProducts);
}

void InapPurchasingWindow::OnCreate() {
    GameWindow::OnCreate();
    // The products start at alpha 0 because ShowItem passes over an item that is already visible.
    for (auto& item : allPackProducts)
        if (auto* object = item.Get()) HideAtOnce(*object);
    for (auto& item : allGoldProducts)
        if (auto* object = item.Get()) HideAtOnce(*object);
    BindClick(showAllButton, *this, &InapPurchasingWindow::ShowAllProducts);
    BindClick(closeButton, *this, &InapPurchasingWindow::Hide);
    windowHide_ = EventManager::Subscribe<Quenzal::Events::Window_Hide>(this, &InapPurchasingWindow::OnWindowHide);
}

void InapPurchasingWindow::OnRemoved() {
    // Unsubscribed first, so a hide event during the teardown can't run the close callback. The
    // map is emptied before the kills, so nothing they set off can change it during the loop.
    windowHide_.Reset();
    for (const auto& [item, sequence] : std::exchange(sequences_, {})) sequence->Kill();
    GameWindow::OnRemoved();
}

void InapPurchasingWindow::Show(std::function<void()> closeCallback) {
    closeCallback_ = std::move(closeCallback);
    GameWindow::Show();
    ActiveScroll(false);
    ShowInitialPacks();
    if (auto* purchases = State::PurchasesController::Instance(); purchases && purchases->IsPayingUser())
        TryInverseObjects();
}

void InapPurchasingWindow::Hide() {
    delay_ = 0;
    for (auto& item : allGoldProducts)
        if (auto* object = item.Get()) HideItem(*object);
    if (auto* object = showAllParent.Get()) HideItem(*object);
    for (auto& item : allPackProducts)
        if (auto* object = item.Get()) HideItem(*object);
    if (auto* object = offerwall.Get()) HideItem(*object);
    // Called at once, without waiting for the items' animations.
    if (auto* controller = Controller()) controller->Hide();
}

void InapPurchasingWindow::ShowAllProducts() { StartRoutine(RevealAll()); }

void InapPurchasingWindow::ActiveScroll(bool active) {
    if (auto* scroll = scrollRect.Get()) scroll->SetVertical(active);
}

// The items stacked from the panel's top in their sibling order.
void InapPurchasingWindow::OnLateUpdate() {
    auto* panel = elementsPanel.Get();
    auto* panelRect = panel ? panel->GetComponent<Engine::RectTransform>() : nullptr;
    if (panelRect == nullptr) return;
    // Positions are measured from the panel's middle. In a panel 1000 high, items of 200 and 300
    // get their centres at 400 and 150. An item of height 0 takes no room, and an inactive one is
    // skipped.
    float top = panelRect->SizeDelta().y / 2;
    for (const auto& child : panel->Children()) {
        auto* rect = child->ActiveSelf() ? child->GetComponent<Engine::RectTransform>() : nullptr;
        if (rect == nullptr) continue;
        const float height = rect->SizeDelta().y;
        rect->SetAnchoredPosition({0, top - height / 2});
        top -= height;
    }
}

void InapPurchasingWindow::ShowInitialPacks() {
    delay_ = 0;
    const bool withOfferwall = IsOfferwallAvailable();
    if (auto* object = offerwall.Get()) withOfferwall ? ShowItem(*object) : HideAtOnce(*object);
    const auto pack = [this](std::size_t index) {
        if (index < allPackProducts.size())
            if (auto* object = allPackProducts[index].Get()) ShowItem(*object);
    };
    const auto* purchases = State::PurchasesController::Instance();
    // The offerwall takes the place of one pack, so up to three offers show either way. For a
    // paying user it replaces pack 0, leaving 1 and 2; for others it replaces pack 2, leaving 0
    // and 1.
    if (purchases && purchases->IsPayingUser()) {
        if (!withOfferwall) pack(0);
        pack(1);
        pack(2);
    } else {
        pack(0);
        pack(1);
        if (!withOfferwall) pack(2);
    }
    if (auto* object = showAllParent.Get()) ShowItem(*object);
    if (!allGoldProducts.empty())
        if (auto* object = allGoldProducts.front().Get()) ShowItem(*object);
}

void InapPurchasingWindow::TryInverseObjects() {
    for (int position = static_cast<int>(allPackProducts.size()) - 1; position >= 1; --position)
        for (auto& item : allPackProducts)
            if (auto* object = item.Get()) object->SetSiblingIndex(position);
}

void InapPurchasingWindow::FinishAnimation(const Engine::GameObject& item) {
    const auto found = sequences_.find(&item);
    if (found == sequences_.end()) return;
    const Engine::SequenceHandle sequence = found->second;
    // The entry goes before the kill, which completes the animation and may run its callbacks; the
    // copied handle keeps the sequence usable until then.
    sequences_.erase(found);
    sequence->Kill(true);
}

void InapPurchasingWindow::ShowItem(Engine::GameObject& item) {
    FinishAnimation(item);
    SetTakesInput(item, true);
    auto* group = Group(item);
    // The alpha is read after FinishAnimation, so an item caught halfway through hiding counts as
    // hidden and is shown again.
    if (group == nullptr || group->Alpha() > 0.1f) return;
    // The full height is set before the delay, so the item's place in the stack is open while it
    // is still scaled to nothing.
    SetHeight(item, OFFER_DEFAULT_HEGHT);
    item.SetLocalScale({0, 0, 0});
    group->SetAlpha(0);
    auto sequence = Engine::Tweens::NewSequence();
    sequence->AppendInterval(delay_);
    sequence->Append(Engine::Tweens::Scale(item, 1.05f, 0.35f));
    sequence->Join(Engine::Tweens::Fade(*group, 1, 0.25f));
    sequence->Append(Engine::Tweens::Scale(item, 1, 0.5f));
    sequence->SetEase(Engine::Ease::InOutCubic);
    sequences_[&item] = sequence;
    delay_ += kStagger;
}

void InapPurchasingWindow::HideItem(Engine::GameObject& item) {
    FinishAnimation(item);
    SetTakesInput(item, false);
    auto* group = Group(item);
    if (group == nullptr || group->Alpha() < 0.1f) return;
    // The callbacks run later, when the item may be gone, so they hold a Ref to it.
    Engine::Ref<Engine::GameObject> target(&item);
    auto sequence = Engine::Tweens::NewSequence();
    sequence->AppendCallback([target] {
        if (auto* object = target.Get()) object->SetLocalScale({1, 1, 1});
    });
    sequence->Append(Engine::Tweens::Scale(item, 0.5f, 0.15f));
    sequence->Insert(0.05f, Engine::Tweens::Fade(*group, 0, 0.15f));
    // The height goes only once the item has faded, at 0.2 s; the items below then close the gap.
    sequence->OnComplete([target] {
        if (auto* object = target.Get()) SetHeight(*object, 0);
    });
    sequence->SetDelay(delay_);
    sequences_[&item] = sequence;
    delay_ += kStagger;
}

void InapPurchasingWindow::HideAtOnce(Engine::GameObject& item) {
    SetTakesInput(item, false);
    if (auto* group = Group(item)) group->SetAlpha(0);
    SetHeight(item, 0);
}

Engine::Routine InapPurchasingWindow::RevealAll() {
    ActiveScroll(true);
    delay_ = 0;
    // Read once, so the hiding and the showing agree even if availability changes during the wait.
    const bool withOfferwall = IsOfferwallAvailable();
    for (auto& item : allGoldProducts)
        if (auto* object = item.Get()) HideItem(*object);
    if (auto* object = showAllParent.Get()) HideItem(*object);
    for (auto& item : allPackProducts)
        if (auto* object = item.Get()) HideItem(*object);
    if (auto* object = offerwall.Get(); object && withOfferwall) HideItem(*object);
    // With four items hidden delay_ is 0.2 and the wait 0.3, while the last hide starts at 0.15
    // and ends at 0.35. ShowItem finishes such a hide before it shows the item.
    co_await Engine::WaitForSeconds{delay_ + 0.1f};
    delay_ = 0;
    if (auto* object = offerwall.Get(); object && withOfferwall) ShowItem(*object);
    // Last to first, so the stagger starts with the last pack; the stacking order is not changed.
    for (auto item = allPackProducts.rbegin(); item != allPackProducts.rend(); ++item)
        if (auto* object = item->Get()) ShowItem(*object);
    for (auto& item : allGoldProducts)
        if (auto* object = item.Get()) ShowItem(*object);
    if (auto* object = showAllParent.Get()) object->SetActive(false);
}

void InapPurchasingWindow::OnWindowHide(const Quenzal::Events::Window_Hide& e) {
    const auto* window = e.Window.Get();
    // The event comes for other windows too, so the type is checked.
    if (window == nullptr || window->Type != Quenzal::Common::UI::WindowType::InapPurchasingWindow) return;
    // Moved out before the call, so a callback that shows this window again can store a new one.
    if (auto callback = std::move(closeCallback_)) callback();
}

bool InapPurchasingWindow::IsOfferwallAvailable() const {
    const auto* wall = State::Outlet<IOfferwall>::Get();
    return wall != nullptr && wall->IsAvailable();
}

}  // namespace Velmoran::Game::UI
