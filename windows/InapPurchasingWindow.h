#pragma once
#include <functional>
#include <map>
#include <vector>

#include "events/Subscription.h"
#include "events/records/WindowEvents.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// The in-app shop: packs and gold amounts of real money, each item a
// purchase item of its product, and the offerwall when there is one. It
// opens on a short selection (chosen by whether the player ever paid) above
// a show-all item that reveals the whole list; items grow in and shrink
// out one after another. When it has hidden, the opener's callback runs.
class InapPurchasingWindow : public GameWindow<InapPurchasingWindow> {
public:
    static constexpr float OFFER_DEFAULT_HEGHT = 306;

    // Set on the template. Every item carries a canvas group and a
    // rectangle; the items stand in `elementsPanel` top to bottom in their
    // sibling order, each as tall as its rectangle.
    Engine::Ref<Engine::Button> showAllButton, closeButton;
    std::vector<Engine::Ref<Engine::GameObject>> allPackProducts, allGoldProducts;
    Engine::Ref<Engine::GameObject> showAllParent, offerwall, elementsPanel;
    Engine::Ref<Engine::ScrollRect> scrollRect;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show(std::function<void()> closeCallback);
    void Hide();
    void ShowAllProducts();
    void ActiveScroll(bool active);

protected:
    void OnCreate() override;
    void OnRemoved() override;
    void OnLateUpdate() override;

private:
    void ShowInitialPacks();
    void TryInverseObjects();
    void ShowItem(Engine::GameObject& item);
    void HideItem(Engine::GameObject& item);
    // The item's running animation jumps to its end, so a new one starts from what it left.
    void FinishAnimation(const Engine::GameObject& item);
    static void HideAtOnce(Engine::GameObject& item);
    Engine::Routine RevealAll();
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);
    bool IsOfferwallAvailable() const;

    std::function<void()> closeCallback_;
    float delay_ = 0;
    std::map<const Engine::GameObject*, Engine::SequenceHandle> sequences_;
    Quenzal::Events::Subscription windowHide_;
};

}  // namespace Velmoran::Game::UI
