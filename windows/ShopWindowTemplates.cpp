/*
 * Fills the templates of the shop windows with their parts and stores those parts in the window
 * components. The purchasing window gets a scrolling list built in layers: Item makes the plate,
 * ProductItem and ButtonItem add the contents, and AddPurchaseItem lays out a product. The smaller
 * windows get a message and take their buttons from the template by position, so the order in
 * which a template lists its buttons matters.
 */
#include "windows/ShopWindowTemplates.h"

#include <string>
#include <vector>

#include "platform/CanvasGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "windows/OfferwallPanel.h"
#include "windows/RewardTemplates.h"
#include "windows/purchases/PurchaseItem.h"

namespace Velmoran::Game::UI {

using Engine::GameObject;
using Engine::Vec2;

namespace {

constexpr Engine::Color kPanelText{0.3f, 0.2f, 0.12f, 1};
constexpr Vec2 kShopPanel{980, 1760};
// The height comes from the window's own constant, so the built entries follow it when it changes.
constexpr Vec2 kItemSize{900, InapPurchasingWindow::OFFER_DEFAULT_HEGHT};
// In the list's order: the packs, then the gold amounts.
const std::vector<std::string> kPacks{"pack_1", "pack_2", "pack_3"};
const std::vector<std::string> kGold{"gold_1", "gold_2", "gold_3"};

// Dereferences without a check: the object must already have a RectTransform.
Engine::RectTransform& RectOf(GameObject& object) { return *object.GetComponent<Engine::RectTransform>(); }

// An item of the list: a plate with a canvas group, as tall as one entry.
GameObject& Item(GameObject& list, const std::string& name) {
    auto& item = Part(list, name, kItemSize, {});
    item.AddComponent<Engine::CanvasGroup>();
    // The plate is 16 shorter than the entry, which leaves a gap of 8 above it and 8 below.
    Picture(item, "Plate", "ui/shop_item_plate", {kItemSize.x, kItemSize.y - 16}, {});
    return item;
}

// The product's gold at the left, its other rewards beside it and the buy button with the price at the right.
GameObject& ProductItem(GameObject& list, const std::string& productId) {
    auto& item = Item(list, productId);
    // The id is both the object's name and the product it sells.
    AddPurchaseItem(item).productId = productId;
    return item;
}

// An item that is one wide button with a text.
GameObject& ButtonItem(GameObject& list, const std::string& name, const std::string& textKey) {
    auto& item = Item(list, name);
    auto& button = SpriteButton(item, "Button", "ui/button", {600, 140}, {});
    LocalizedText(button, "Label", textKey, {600, 140}, {}, 46, Engine::Color::White());
    return item;
}

// The controller's close button becomes the window's own, so closing hides the items first.
Engine::Button* TakeHideButton(WindowTemplateParts& parts) {
    // The root must already carry its WindowController, as the result is dereferenced unchecked.
    auto& controller = *parts.root->GetComponent<WindowController>();
    Engine::Button* close = controller.HideButton.Get();
    // The button leaves its old role before it takes the new one, so the controller does not hold
    // it in both. The result is null when the template had no such button.
    controller.HideButton = nullptr;
    controller.CloseButton = close;
    return close;
}

}  // namespace

FlyingIcon& FlyingCoin(GameObject& parent) {
    auto& image = Picture(parent, "FlyingCoin", "ui/gold_coin", {90, 90}, {});
    image.Object().SetActive(false);
    return image.Object().AddComponent<FlyingIcon>();
}

Purchases::PurchaseItem& AddPurchaseItem(GameObject& item) {
    // Places are worked out for a 900 wide entry: the coin starts at -420 and the buy button ends
    // at 420, both 30 from the edge.
    auto& purchase = item.AddComponent<Purchases::PurchaseItem>();
    Picture(item, "Coin", "ui/gold_coin", {120, 120}, {-360, 40});
    purchase.goldRewardText = &PlainText(item, "Gold", {260, 80}, {-250, -70}, 56, kPanelText);
    auto& rewards = Part(item, "Rewards", {330, 140}, {-140, 40});
    purchase.rewardsPanel = &rewards;
    auto& reward = Part(rewards, "Reward", {110, 140}, {});
    Picture(reward, "Icon", "", {100, 100}, {0, 20});
    PlainText(reward, "Count", {120, 44}, {0, -50}, 34, kPanelText);
    // This single entry is handed over as the template for rewards, so it must not be visible
    // itself.
    reward.SetActive(false);
    purchase.templateRewardItem = &reward;
    auto& buy = SpriteButton(item, "BuyButton", "ui/button", {280, 130}, {280, 0});
    purchase.buyButton = buy.GetComponent<Engine::Button>();
    purchase.priceText = &PlainText(buy, "Price", {280, 130}, {}, 48, Engine::Color::White());
    purchase._flyingGoldPrebab = &FlyingCoin(item);
    return purchase;
}

void SetUpInapPurchasing(WindowTemplateParts& parts, InapPurchasingWindow& window) {
    GameObject& panel = *parts.content;
    RectOf(panel).SetSizeDelta(kShopPanel);
    // The title's height is 1760 / 2 - 90 = 790 above the middle of the panel.
    RectOf(*parts.title).SetAnchoredPosition({0, kShopPanel.y / 2 - 90});
    // Taken before the placing below, which is skipped when there is no button; otherwise it goes
    // to (430, 820), near the top right corner.
    window.closeButton = TakeHideButton(parts);
    if (auto* close = window.closeButton.Get())
        RectOf(close->Object()).SetAnchoredPosition({kShopPanel.x / 2 - 60, kShopPanel.y / 2 - 60});
    // The view is 1560 tall and centred at -60, so it spans -840 to 720 in a panel reaching from
    // -880 to 880: 160 is left for the title and 40 at the bottom.
    auto& view = Part(panel, "Scroll", {kShopPanel.x, kShopPanel.y - 200}, {0, -60});
    auto& list = Part(view, "Elements", {kItemSize.x, kShopPanel.y - 200}, {});
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&RectOf(list));
    window.scrollRect = &scroll;
    window.elementsPanel = &list;
    // Entries are added in the order offerwall, packs, show-all, gold.
    auto& offerwall = ButtonItem(list, "Offerwall", "windows/inap_purchasing/offerwall");
    auto& wall = offerwall.AddComponent<Ad::OfferwallPanel>();
    // ButtonItem returns the entry, not its button, so the button is looked up among the children.
    wall.btn = offerwall.GetComponentInChildren<Engine::Button>();
    // The group is put on the list itself, so it acts on all the entries together.
    wall.mainContentCanvasGroup = &list.AddComponent<Engine::CanvasGroup>();
    wall.mainTransform = &panel;
    // A child of the panel and not of the list, so it neither scrolls nor falls under the list's
    // canvas group. It has one slot and dark words for the light panel.
    auto& gift = AddGiftPanel(panel, 1, OverPanel());
    gift.Object().SetActive(false);
    wall.offerwallReward = &gift;
    window.offerwall = &offerwall;
    for (const std::string& id : kPacks) window.allPackProducts.emplace_back(&ProductItem(list, id));
    auto& showAll = ButtonItem(list, "ShowAll", "windows/inap_purchasing/show_all");
    window.showAllParent = &showAll;
    window.showAllButton = showAll.GetComponentInChildren<Engine::Button>();
    for (const std::string& id : kGold) window.allGoldProducts.emplace_back(&ProductItem(list, id));
}

void SetUpInapCancel(WindowTemplateParts& parts, InapCancelWindow& window) {
    LocalizedText(*parts.content, "Message", "windows/inap_cancel/message", {800, 240}, {0, 80}, 44, kPanelText);
    // The template must have been made with at least one button.
    window.okButton = parts.buttons.at(0)->GetComponent<Engine::Button>();
}

void SetUpNoInternetConnection(WindowTemplateParts& parts, NoInternetConnectionWindow& window) {
    LocalizedText(*parts.content, "Message", "shop/no_inet_connection", {800, 240}, {0, 80}, 44, kPanelText);
    window.continueBtn = parts.buttons.at(0)->GetComponent<Engine::Button>();
}

void SetUpLocalStoreConfirm(WindowTemplateParts& parts, LocalStoreConfirmWindow& window) {
    // Plain text rather than a localized key: the window gets the label and can write the message
    // itself.
    window.message = &PlainText(*parts.content, "Message", {800, 300}, {0, 80}, 48, kPanelText);
    // The first button buys and the second cancels; reordering them in the template would swap
    // what they do.
    window.buyButton = parts.buttons.at(0)->GetComponent<Engine::Button>();
    window.cancelButton = parts.buttons.at(1)->GetComponent<Engine::Button>();
}

}  // namespace Velmoran::Game::UI
