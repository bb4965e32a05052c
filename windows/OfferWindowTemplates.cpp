/*
 * Builds the contents of the sale window and of the triple offer window in code, and hands the
 * parts to the window components through their public fields. SetUpOffer makes one hidden view for
 * each offer in the definitions, which OfferWindow later picks by id. SetUpTrippleOffer lays out a
 * row of cards, a progress bar with its gift, a preview of the main rewards and the panel that
 * presents them. Both size the panel first and stop early when the definitions are not loaded.
 */
#include "windows/OfferWindowTemplates.h"

#include <string>

#include "platform/CanvasGroup.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "state/DefsController.h"
#include "state/trippleoffer/TrippleOfferController.h"
#include "windows/RewardTemplates.h"
#include "windows/ShopWindowTemplates.h"
#include "windows/purchases/PurchaseItem.h"
#include "windows/rewards/RewardIconsConfig.h"

namespace Velmoran::Game::UI {

using Engine::GameObject;
using Engine::Vec2;

namespace {

constexpr Engine::Color kPanelText{0.3f, 0.2f, 0.12f, 1};
constexpr Engine::Color kBadgeText{0.85f, 0.1f, 0.1f, 1};
constexpr Vec2 kOfferPanel{980, 1200};

// The panel of that size, its title and close button at its top.
void FitPanel(WindowTemplateParts& parts, Vec2 size) {
    // The title and the close button are placed from the new size: a 980 by 1200 panel puts the
    // title at y 510 and the button at {430, 540}.
    parts.content->GetComponent<Engine::RectTransform>()->SetSizeDelta(size);
    parts.title->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, size.y / 2 - 90});
    if (auto* close = parts.root->GetComponent<WindowController>()->HideButton.Get())
        close->Object().GetComponent<Engine::RectTransform>()->SetAnchoredPosition({size.x / 2 - 60, size.y / 2 - 60});
}

// A reward template: its picture over its count.
GameObject& RewardTemplate(GameObject& parent) {
    auto& reward = Part(parent, "Reward", {140, 170}, {});
    Picture(reward, "Icon", "", {120, 120}, {0, 25});
    PlainText(reward, "Count", {150, 50}, {0, -60}, 38, kPanelText);
    // Kept inactive because it is a pattern for rewards, not one to be seen itself.
    reward.SetActive(false);
    return reward;
}

void AddOfferView(GameObject& panel, OfferWindow& window, const std::string& offerId) {
    // The view is 200 lower than the panel and sits 60 below its centre, which leaves 160 free at
    // the top for the title and 40 at the bottom.
    auto& view = Part(panel, "Offer_" + offerId, {kOfferPanel.x, kOfferPanel.y - 200}, {0, -60});
    // Put on the view itself, and before the OfferTypeController, whose OnCreate looks for it on
    // its own object.
    auto& item = view.AddComponent<Purchases::PurchaseItem>();
    Picture(view, "Coin", "ui/gold_coin", {180, 180}, {0, 300});
    item.goldRewardText = &PlainText(view, "Gold", {500, 100}, {0, 170}, 80, kPanelText);
    auto& rewards = Part(view, "Rewards", {700, 180}, {0, 10});
    item.rewardsPanel = &rewards;
    item.templateRewardItem = &RewardTemplate(rewards);
    auto& buy = SpriteButton(view, "BuyButton", "ui/button", {420, 150}, {0, -250});
    item.buyButton = buy.GetComponent<Engine::Button>();
    item.priceText = &PlainText(buy, "Price", {420, 150}, {}, 56, Engine::Color::White());
    item._flyingGoldPrebab = &FlyingCoin(view);
    auto& offer = view.AddComponent<OfferTypeController>();
    auto& badge = Picture(view, "DiscountBadge", "ui/offer_badge", {220, 220}, {330, 380});
    offer.discountValueText = &PlainText(badge.Object(), "Discount", {220, 120}, {}, 64, kBadgeText);
    offer.offerTitle = &PlainText(view, "OfferTitle", {600, 60}, {0, 420}, 36, kPanelText);
    offer.timerText = &PlainText(view, "Timer", {600, 70}, {0, -400}, 48, kPanelText);
    // Every view starts hidden; OfferWindow::Show switches on the one it needs.
    view.SetActive(false);
    // The id is the key that OfferWindow::Show compares with the offer's own, so the two must
    // match exactly.
    window.offers.push_back({&offer, offerId});
}

constexpr Vec2 kTripplePanel{1000, 1500};

// Sparkles that play until stopped, or a burst of one second.
Engine::ParticleSystem& Sparkles(GameObject& parent, const std::string& name, bool loop) {
    auto& particles = Part(parent, name, {40, 40}, {}).AddComponent<Engine::ParticleSystem>();
    particles.Configure().loop = loop;
    return particles;
}
constexpr float kCardWidth = 300;

// A card: the old price, the gold, the unlimited lives, its button and the check mark over it.
TrippleOfferElement& AddCard(GameObject& panel, const State::OfferElement& element, float x) {
    auto& card = Part(panel, "Card_" + element.Id, {kCardWidth, 560}, {x, 120});
    Picture(card, "Plate", "ui/shop_item_plate", {kCardWidth, 560}, {});
    auto& view = card.AddComponent<TrippleOfferElement>();
    view.oldPriceText = &PlainText(card, "OldPrice", {kCardWidth, 60}, {0, 220}, 38, kPanelText);
    Picture(card, "Coin", "ui/gold_coin", {120, 120}, {0, 110});
    view.newPriceText = &PlainText(card, "Gold", {kCardWidth, 70}, {0, 10}, 52, kPanelText);
    view.unlimitedLivesDuration = &PlainText(card, "Lives", {kCardWidth, 60}, {0, -70}, 34, kPanelText);
    auto& buy = SpriteButton(card, "BuyButton", "ui/button", {250, 120}, {0, -200});
    view.mainButton = &buy;
    auto& label = PlainText(buy, "Price", {250, 120}, {}, 44, Engine::Color::White());
    // A card gets one of two button components, and only the matching field of the view is set;
    // code that uses the view must expect the other to be empty.
    if (element.IsFree) {
        auto& free = buy.AddComponent<FreeTrippleOfferElement>();
        free.buyButton = buy.GetComponent<Engine::Button>();
        free.buyButtonText = &label;
        free._flyingGoldPrebab = &FlyingCoin(card);
        view.freeTrippleOfferElement = &free;
    } else {
        auto& paid = buy.AddComponent<Purchases::SimplePurchaseItem>();
        paid.buyButton = buy.GetComponent<Engine::Button>();
        paid.priceText = &label;
        paid._flyingGoldPrebab = &FlyingCoin(card);
        view.simplePurchaseItem = &paid;
    }
    // The mark has the buy button's centre, so it covers the button once it is switched on.
    auto& mark = Picture(card, "CheckMark", "ui/check_mark", {160, 160}, {0, -200});
    view.checkMark = &mark.Object().AddComponent<CompletedCheckMarkAnimation>();
    mark.Object().SetActive(false);
    return view;
}

TrippleOfferMainRewardWindow& AddMainRewardPreview(GameObject& panel, std::size_t items) {
    auto& preview = Part(panel, "MainRewardPreview", {800, 260}, {0, -520});
    auto& window = preview.AddComponent<TrippleOfferMainRewardWindow>();
    window.canvasGroup = &preview.AddComponent<Engine::CanvasGroup>();
    Picture(preview, "Plate", "ui/hud_plate", {800, 260}, {});
    const auto icons = MakeRewardIconsConfig();
    for (std::size_t i = 0; i < items; ++i) {
        // Centres the row with 200 between items: three stand at -200, 0 and 200, two at -100 and
        // 100. The unsigned items - 1 can't wrap, as the loop body needs at least one item.
        const float x = (static_cast<float>(i) - static_cast<float>(items - 1) / 2) * 200;
        window.viewRewards.emplace_back(&AddRewardItem(preview, "Reward" + std::to_string(i), {x, 0}, icons));
    }
    return window;
}

}  // namespace

void SetUpOffer(WindowTemplateParts& parts, OfferWindow& window) {
    FitPanel(parts, kOfferPanel);
    const auto* defs = State::DefsController::Instance();
    // The window then has no views, and OfferWindow::Show throws for any id.
    if (defs == nullptr) return;
    for (const auto& [id, offer] : defs->Defs().OffersInfo)
        AddOfferView(*parts.content, window, id);
}


void SetUpTrippleOffer(WindowTemplateParts& parts, TrippleOfferWindow& window) {
    GameObject& panel = *parts.content;
    FitPanel(parts, kTripplePanel);
    window.mainContentCanvasGroup = &panel.AddComponent<Engine::CanvasGroup>();
    // Checked before Info() is read. On this return only the panel's size and its canvas group are
    // set; the window's other fields stay as they were.
    if (State::DefsController::Instance() == nullptr) return;
    const auto& info = State::TrippleOfferController::Info();
    const float count = static_cast<float>(info.OfferElements.size());
    float index = 0;
    // Centres the cards with a step of 320, their width plus a gap of 20: three stand at -320, 0
    // and 320 and span 940 of the panel's 1000. The count is a float so that an even number gets
    // half steps, as -160 and 160 for two.
    for (const auto& [id, element] : info.OfferElements)
        window.offersView.emplace_back(&AddCard(panel, element, (index++ - (count - 1) / 2) * (kCardWidth + 20)));
    // Shares its centre with the bar and is 40 larger each way, so it sticks out by 20 on every
    // side.
    auto& shine = Picture(panel, "ShineUnderlay", "ui/progress_shine", {800, 100}, {-60, -280});
    shine.Object().SetActive(false);
    window.shineUnderlay = &shine;
    Picture(panel, "BarBack", "ui/progress_back", {760, 60}, {-60, -280});
    auto& bar = Picture(panel, "Bar", "ui/progress_fill", {760, 60}, {-60, -280});
    // The bar starts empty.
    bar.SetFillAmount(0);
    window.progressBar = &bar;
    // A child of the bar, so it moves along with it; it loops, while the gift's particles below
    // are a single burst.
    window.limiter = &Sparkles(bar.Object(), "Limiter", true);
    auto& gift = SpriteButton(panel, "MainRewardButton", "ui/gift_box", {150, 150}, {380, -280});
    window.mainRewardButton = gift.GetComponent<Engine::Button>();
    window.gift = &gift;
    window.giftParticles = &Sparkles(gift, "GiftParticles", false);
    // Both the preview and the gift panel are sized by the number of main rewards, so they have a
    // place for each.
    window.mainRewardsWindow = &AddMainRewardPreview(panel, info.MainRewards.Rewards.size());
    window.timerText = &PlainText(panel, "Timer", {600, 70}, {0, -390}, 48, kPanelText);
    // Hangs on the root and not on the panel, whose canvas group is the main content's, and stays
    // hidden until it is needed.
    auto& reward = AddGiftPanel(*parts.root, static_cast<int>(info.MainRewards.Rewards.size()));
    reward.Object().SetActive(false);
    window.spawnedMapRewardWindow = &reward;
}

}  // namespace Velmoran::Game::UI
