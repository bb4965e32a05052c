/*
 * Runs the shop and the windows that lead to it as a player would: the tests click buttons, let
 * game time pass, and then read the gold, the current window and what the level was told. The
 * fixture restarts the game state over a store that sells at once, puts a recording level behind
 * the level outlet and sets the gold to zero. The offerwall tests add an ad service of their own,
 * whose credits the panel turns into gold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "events/EventManager.h"
#include "events/records/LevelEvents.h"
#include "platform/CanvasGroup.h"
#include "platform/INetworkReachability.h"
#include "platform/store/LocalStore.h"
#include "state/DefsController.h"
#include "state/balance/BalanceController.h"
#include "state/links/IAdService.h"
#include "state/purchases/PurchasesController.h"
#include "tests/windows/SellingStore.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/BuyLivesWindow.h"
#include "windows/GiftRewardWindow.h"
#include "windows/ILevelFlow.h"
#include "windows/InapPurchasingWindow.h"
#include "windows/LevelAddMovesWindow.h"
#include "windows/LevelBuyBoostersWindow.h"
#include "windows/NoInternetConnectionWindow.h"
#include "windows/OfferwallPanel.h"
#include "windows/links/LevelWindows.h"
#include "windows/purchases/PurchaseItem.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Quenzal::Common::UI::WindowState;
using Velmoran::Game::Purchases::PurchaseItem;
using Velmoran::State::BalanceController;
using Velmoran::State::Outlet;
using Velmoran::State::PurchasesController;

// Records the moves a window sells and their price, but takes no gold. The balance is therefore
// unchanged after such a purchase, and tests check the record instead.
struct BoughtMoves : ILevelFlow {
    std::vector<Goal> Goals() const override { return {}; }
    void OnSuccessBuyMoves(int moves, int price, const std::vector<Velmoran::Game::Match::PowerupKind>&) override {
        bought.emplace_back(moves, price);
    }
    void ShowRestartLevelWindow(const std::optional<std::vector<Velmoran::State::BoosterName>>&) override {}
    std::vector<std::pair<int, int>> bought;  // moves, price
};

// The game's windows over a game state whose store sells without asking.
class ShopWindowsTest : public LevelWindowsTest {
protected:
    // The selling store is a member, so it is bound before this body runs, and the game state
    // created here starts with it in place.
    ShopWindowsTest() {
        Container::Destroy();
        Container::TryCreate();
        store.Script(Engine::LocalStore::Outcome::Succeed);
        // Whatever level flow the outlet held is dropped first, then the recorder takes its place.
        Outlet<ILevelFlow>::Set(nullptr);
        Outlet<ILevelFlow>::Set(&level);
        Quenzal::Events::EventManager::Fire(Tovask::Events::Level_Started{});
        // Starting from zero makes a window's price unaffordable, and lets the tests compare the
        // gold with plain totals.
        BalanceController::Instance()->SetHardCurrency(0);
    }
    // The game state goes first, while the store and the level it may still call exist; the
    // members are destroyed after this body.
    ~ShopWindowsTest() override {
        Container::Destroy();
        Outlet<ILevelFlow>::Set(nullptr);
    }

    // Waits two seconds for the shop to come up, so each call also moves the game's clock. Gives
    // null when another window, or none, is current.
    InapPurchasingWindow* Shop() {
        runtime().RunFor(2);
        return Current<InapPurchasingWindow>();
    }
    // The shop opened, and its offerwall panel.
    Velmoran::Game::Ad::OfferwallPanel* OpenOfferwall() {
        // A shop that refuses to open and one that is not found both give null, so callers need a
        // single check.
        if (!PurchasesController::Instance()->TryOpenShop({})) return nullptr;
        InapPurchasingWindow* shop = Shop();
        return shop ? shop->offerwall->GetComponent<Velmoran::Game::Ad::OfferwallPanel>() : nullptr;
    }
    // The shop hides items by fading them as well as by switching them off, so a test for what the
    // player sees has to read the alpha.
    static float Alpha(const Engine::GameObject* item) { return item->GetComponent<Engine::CanvasGroup>()->Alpha(); }
    static float Alpha(const Engine::Ref<Engine::GameObject>& item) { return Alpha(item.Get()); }
    static int Gold() { return BalanceController::Instance()->GetHardCurrency(); }

    SellingStore selling;
    Engine::LocalStore& store = selling.store;
    BoughtMoves level;
    Velmoran::State::LevelAttemptStats stats{"level_001_01", 1, 20};
};

// Each window that sells for gold opens the shop when the gold is short;
// the buy-boosters window closes, the others stay for the player's return.
TEST_F(ShopWindowsTest, EveryBuyWithoutEnoughGoldOpensTheShop) {
    // `stays` tells whether the selling window must still be shown behind the shop. A failed
    // ASSERT leaves this lambda and not the test, so the remaining windows are still tried.
    const auto check = [this](const char* name, Engine::Button& buy, WindowController& controller, bool stays) {
        buy.Click();
        InapPurchasingWindow* shop = Shop();
        ASSERT_NE(shop, nullptr) << name;
        EXPECT_EQ(controller.State() == WindowState::Shown, stays) << name;
        shop->Hide();
        runtime().RunFor(2);
        // A window that stayed is closed here, so that the next part of the test starts without
        // it.
        if (stays) controller.Hide();
        runtime().RunFor(2);
    };
    GameLevelWindows().ShowAddMoves(stats);
    runtime().RunFor(1);
    auto* moves = Current<LevelAddMovesWindow>();
    ASSERT_NE(moves, nullptr);
    check("add moves", *moves->buyButton, *moves->Controller(), true);
    // The click without gold must not reach the level as a purchase.
    EXPECT_TRUE(level.bought.empty());

    WindowManager::ShowWindow<LevelBuyBoostersWindow>(
        [](LevelBuyBoostersWindow& window) { window.Show(Velmoran::State::BoosterName::WITCH_HAT, {}); });
    runtime().RunFor(1);
    auto* boosters = Current<LevelBuyBoostersWindow>();
    ASSERT_NE(boosters, nullptr);
    check("buy boosters", *boosters->buyButton, *boosters->Controller(), false);

    // The lives are used up before the window that sells them is opened.
    SetLives(0);
    WindowManager::ShowWindow<BuyLivesWindow>([](BuyLivesWindow& window) { window.Show(); });
    runtime().RunFor(1);
    auto* lives = Current<BuyLivesWindow>();
    ASSERT_NE(lives, nullptr);
    check("buy lives", *lives->buyButton, *lives->Controller(), true);
}

// The packs and gold amounts show their definitions' gold, rewards and
// prices; a first shop shows three packs, the show-all item and the first
// gold amount, and the reveal shows every item.
TEST_F(ShopWindowsTest, TheShopListsTheDefinitionsProductsAndRevealsThemAll) {
    ASSERT_TRUE(PurchasesController::Instance()->TryOpenShop({}));
    InapPurchasingWindow* shop = Shop();
    ASSERT_NE(shop, nullptr);
    // Packs come first and gold amounts after them. The list of flags below relies on this order.
    std::vector<Engine::Ref<Engine::GameObject>> items = shop->allPackProducts;
    items.insert(items.end(), shop->allGoldProducts.begin(), shop->allGoldProducts.end());
    ASSERT_EQ(items.size(), 6u);
    for (const auto& item : items) {
        const auto* purchase = item->GetComponent<PurchaseItem>();
        // The expected texts come from the definitions, found by the item's own product id, so a
        // changed price or reward needs no change here.
        const auto* info = Velmoran::State::DefsController::Instance()->FindPurchaseInfo(purchase->productId);
        ASSERT_NE(info, nullptr) << purchase->productId;
        EXPECT_EQ(purchase->priceText->Text(), info->Price) << purchase->productId;
        // Currency goes into the gold text, while each other reward counts as one entry of the
        // rewards panel, whatever its amount.
        int gold = 0, others = 0;
        for (const auto& reward : info->RewardPack.Rewards)
            reward.RewardType == Velmoran::Game::Rewards::RewardType::CURRENCY ? void(gold = reward.Count) : void(++others);
        EXPECT_EQ(purchase->goldRewardText->Text(), std::to_string(gold)) << purchase->productId;
        // The panel holds one child besides those for the rewards, so a pack with two other
        // rewards is expected to have three children.
        EXPECT_EQ(static_cast<int>(purchase->rewardsPanel->Children().size()) - 1, others) << purchase->productId;
    }
    // A threshold just under full alpha tells shown from hidden without asking for an exact 1. The
    // lambda reads the items anew at each call, so it serves before and after the reveal.
    const auto shown = [&] {
        std::vector<bool> seen;
        for (const auto& item : items) seen.push_back(Alpha(item) > 0.9f);
        return seen;
    };
    // Three packs and the first gold amount are visible, the other two gold amounts are not.
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_GT(Alpha(shop->showAllParent), 0.9f);

    shop->showAllButton->Click();
    // Three seconds let the reveal finish before the alphas are read again.
    runtime().RunFor(3);
    EXPECT_EQ(shown(), std::vector<bool>(6, true));
    // The show-all item is switched off and not just faded, so its active flag is checked here
    // instead of its alpha.
    EXPECT_FALSE(shop->showAllParent->ActiveSelf());
}

// A player who has paid sees the packs in reverse order, the dearest first.
TEST_F(ShopWindowsTest, APayingPlayerSeesThePacksInReverseOrder) {
    // One purchase is enough to count as a paying player. It must be complete when the call
    // returns, because the next line checks it without letting time pass.
    PurchasesController::Instance()->StartPurchase("gold_1", {});
    ASSERT_TRUE(PurchasesController::Instance()->IsPayingUser());
    ASSERT_TRUE(PurchasesController::Instance()->TryOpenShop({}));
    InapPurchasingWindow* shop = Shop();
    ASSERT_NE(shop, nullptr);
    std::vector<std::string> order;
    // The order of the children is the order on the screen. Children that are not products, and
    // products still faded out, are left out of the list.
    for (const auto& child : shop->elementsPanel->Children())
        if (const auto* item = child->GetComponent<PurchaseItem>(); item && Alpha(child.get()) > 0.9f)
            order.push_back(item->productId);
    // The packs alone change places: the gold amount still comes after them.
    EXPECT_EQ(order, (std::vector<std::string>{"pack_3", "pack_2", "pack_1", "gold_1"}));
}

// Short of gold for five moves, the player buys gold in the shop, closes
// it and buys the moves with it.
TEST_F(ShopWindowsTest, GoldBoughtInTheShopBuysTheFiveMoves) {
    GameLevelWindows().ShowAddMoves(stats);
    runtime().RunFor(1);
    auto* moves = Current<LevelAddMovesWindow>();
    ASSERT_NE(moves, nullptr);
    // The gold is 0 at this point, so this click leads to the shop and not to a purchase of moves.
    moves->buyButton->Click();
    InapPurchasingWindow* shop = Shop();
    ASSERT_NE(shop, nullptr);
    shop->allGoldProducts.front()->GetComponent<PurchaseItem>()->buyButton->Click();
    // The gold is there straight after the click, with no time run in between.
    EXPECT_EQ(Gold(), 1000);
    shop->closeButton->Click();
    runtime().RunFor(2);
    // The same window object is expected, which shows that it waited behind the shop and was not
    // opened again.
    EXPECT_EQ(Current<LevelAddMovesWindow>(), moves);
    moves->buyButton->Click();
    // The 1000 gold now covers the price of 900. One entry in the record also proves that the
    // first click, made without gold, sold nothing.
    EXPECT_EQ(level.bought, (std::vector<std::pair<int, int>>{{5, 900}})) << "the level takes the price";
}

// Offline, a buy in the shop starts no purchase and tells the player.
TEST_F(ShopWindowsTest, OfflineABuyInTheShopOpensTheNoConnectionWindow) {
    // Reports no network for the length of this test. The binding below is declared after this
    // object and so is destroyed before it.
    struct Offline : Engine::INetworkReachability {
        bool IsReachable() const override { return false; }
    } offline;
    Velmoran::State::OutletBinding<Engine::INetworkReachability> network{offline};
    ASSERT_TRUE(PurchasesController::Instance()->TryOpenShop({}));
    InapPurchasingWindow* shop = Shop();
    ASSERT_NE(shop, nullptr);
    shop->allGoldProducts.front()->GetComponent<PurchaseItem>()->buyButton->Click();
    runtime().RunFor(2);
    EXPECT_NE(Current<Velmoran::Game::UI::NoInternetConnectionWindow>(), nullptr);
    // The store would have sold at once, so gold still at zero shows that the purchase was stopped
    // before it was made.
    EXPECT_EQ(Gold(), 0);
}

// Its credits are a running total, not the amount of a single reward: a test raises the number and
// the panel has to work out what is new.
struct CreditingService : Velmoran::State::IAdService {
    void Init() override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    int OfferwallTotalCredits() const override { return credits; }
    int credits = 0;
};

// New offerwall credits become gold once, saved with the credits paid.
// The gift panel that shows them pays nothing more; its button brings the
// shop's content back.
TEST_F(ShopWindowsTest, TheOfferwallsNewCreditsBecomeGoldOnce) {
    // The service is bound before the shop opens, with no credits yet, so the 40 set afterwards
    // are all new to the panel.
    CreditingService service;
    Outlet<Velmoran::State::IAdService>::Set(&service);
    auto* wall = OpenOfferwall();
    ASSERT_NE(wall, nullptr);
    service.credits = 40;
    // The result tells whether there were new credits. The second call sees the same total of 40
    // and must pay nothing.
    EXPECT_TRUE(wall->CheckCredits());
    EXPECT_FALSE(wall->CheckCredits()) << "paid already";
    EXPECT_EQ(Gold(), 40);
    runtime().RunFor(1);
    auto* content = wall->mainContentCanvasGroup.Get();
    // The shop's content takes no input while the gift is up.
    EXPECT_FALSE(content->Interactable());
    GiftRewardWindow* gift = nullptr;
    // The gift on the screen is a different object from the one offerwallReward refers to, so that
    // one is skipped in the search.
    for (auto* shown : wall->mainTransform->GetComponentsInChildren<GiftRewardWindow>(false))
        if (shown != wall->offerwallReward.Get()) gift = shown;
    ASSERT_NE(gift, nullptr) << "the gift panel opened";
    gift->MainButton()->Click();
    runtime().RunFor(3);
    EXPECT_EQ(Gold(), 40) << "the gift only shows the gold";
    EXPECT_TRUE(content->Interactable());
    // After the click no gift but offerwallReward itself may be found. Finding none at all passes
    // too.
    for (auto* shown : wall->mainTransform->GetComponentsInChildren<GiftRewardWindow>(false))
        EXPECT_EQ(shown, wall->offerwallReward.Get()) << "the gift panel closed";
    // The total rises from 40 to 70, so 30 more are paid and the gold becomes 70, not 110.
    service.credits = 70;
    EXPECT_TRUE(wall->CheckCredits());
    EXPECT_EQ(Gold(), 70);
    // A new game state has to read the gold back from the save. Gold() asks for the controller's
    // instance at each call, so it sees the new one.
    Container::Destroy();
    Container::TryCreate();
    EXPECT_EQ(Gold(), 70) << "saved";
    // The service is a local of this test, so the outlet must let go of it before the test ends.
    Outlet<Velmoran::State::IAdService>::Set(nullptr);
}

// A shop whose template lacks the offerwall's gift keeps the gold, logs
// the fault and gives its content back at once.
TEST_F(ShopWindowsTest, WithoutItsGiftTheOfferwallKeepsTheGoldAndGivesTheShopBack) {
    CreditingService service;
    Outlet<Velmoran::State::IAdService>::Set(&service);
    auto* wall = OpenOfferwall();
    ASSERT_NE(wall, nullptr);
    // Taking the reference away before the credits are checked puts the panel in the state of a
    // template without the gift.
    wall->offerwallReward = nullptr;
    service.credits = 40;
    // The payment does not depend on the gift: the credits are still reported as new and become
    // gold.
    EXPECT_TRUE(wall->CheckCredits());
    runtime().RunFor(2);
    EXPECT_EQ(ErrorsLogged("OfferwallPanel has no gift to show its reward in"), 1u);
    EXPECT_EQ(Gold(), 40);
    // There is no gift button to press here, so the content must take input again and be fully
    // visible without one.
    EXPECT_TRUE(wall->mainContentCanvasGroup->Interactable());
    EXPECT_FLOAT_EQ(wall->mainContentCanvasGroup->Alpha(), 1);
    Outlet<Velmoran::State::IAdService>::Set(nullptr);
}

}  // namespace
}  // namespace Testing
