#include <gtest/gtest.h>

#include <cstdlib>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include <pugixml.hpp>

#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/game/WindowPicture.h"

namespace Testing {
namespace {

// In the game's logical picture: the map's gold plate (the shop button), a
// point of the shop's panel below the map's buttons, the buy button of the
// first gold amount (the fifth entry of a first shop), the local store's
// buy button and the shop's close button.
constexpr int kGoldPlateX = 540, kGoldPlateY = 100;
constexpr int kShopPanelX = 300, kShopPanelY = 1700;
constexpr int kGoldBuyX = 820, kGoldBuyY = 1617;
constexpr int kConfirmBuyX = 340, kConfirmBuyY = 1370;
constexpr int kShopCloseX = 970, kShopCloseY = 140;

const auto isGreen = [](Rgb c) { return Green(c); };
// A button's full green, not one still fading in or out.
const auto isFullGreen = [](Rgb c) { return c.g > 160 && c.r < 110; };
const auto isCream = [](Rgb c) { return Cream(c); };

int SavedGold(const GameProcess& game) {
    pugi::xml_document save;
    if (!save.load_file((game.DataFolder() / "velmoran" / "save.xml").c_str())) return -1;
    return save.child("root").child("balance").attribute("hardCurrency").as_int(-1);
}

bool WaitForSavedGold(const GameProcess& game, int gold) {
    for (int i = 0; i < 100; ++i) {
        if (SavedGold(game) == gold) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The player taps the gold plate on the map: the shop opens on its first
// selection. The first gold amount's button asks the local store, which
// asks the player; confirmed, the gold is granted and saved.
TEST(ShopWindow, TheMapsGoldPlateOpensTheShopAndAConfirmedPurchaseAddsTheGold) {
    GameProcess game;
    game.GiveConsent();
    std::future<GameRun> running = std::async(std::launch::async, [&game] { return game.Run(""); });
    const unsigned long window = WaitForTitle(game.DataFolder() / "velmoran" / "save.xml");
    ASSERT_NE(window, 0u) << "the game showed no window";
    ClickThroughToTheMap(window);
    const int before = SavedGold(game);
    ASSERT_GE(before, 0);

    bool open = false;
    for (int i = 0; i < 5 && !open; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kGoldPlateX, kGoldPlateY).c_str()), 0);
        open = WaitForPixel(window, kShopPanelX, kShopPanelY, isCream, 3);
    }
    ASSERT_TRUE(open) << "the shop's panel";
    EXPECT_TRUE(WaitForPixel(window, kGoldBuyX - 100, kGoldBuyY, isGreen, 5)) << "the first gold amount's buy button";
    SaveWindowPicture(window, KeptPicture("shop.png"));

    bool asked = false;
    for (int i = 0; i < 5 && !asked; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kGoldBuyX, kGoldBuyY).c_str()), 0);
        asked = WaitForPixel(window, kConfirmBuyX - 150, kConfirmBuyY, isGreen, 3);
    }
    ASSERT_TRUE(asked) << "the local store's question";
    EXPECT_TRUE(WaitForPixel(window, kConfirmBuyX - 150, kConfirmBuyY, isFullGreen, 3));
    SaveWindowPicture(window, KeptPicture("shop_confirm.png"));
    EXPECT_EQ(std::system(ClickAt(window, kConfirmBuyX, kConfirmBuyY).c_str()), 0);
    EXPECT_TRUE(WaitForSavedGold(game, before + 1000)) << "saved gold " << SavedGold(game) << ", before " << before;
    EXPECT_TRUE(WaitForPixel(window, kConfirmBuyX - 150, kConfirmBuyY, isCream, 3)) << "the question closed";
    SaveWindowPicture(window, KeptPicture("shop_bought.png"));

    EXPECT_EQ(std::system(ClickAt(window, kShopCloseX, kShopCloseY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kShopPanelX, kShopPanelY, [](Rgb c) { return !Cream(c); }, 5)) << "the shop closed";
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ProcessPurchase: purchasedProduct 'gold_1'"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("\"signature\""), std::string::npos) << "no receipt in the log";
}

}  // namespace
}  // namespace Testing
