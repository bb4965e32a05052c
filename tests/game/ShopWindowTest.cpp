#include <gtest/gtest.h>

#include <cstdlib>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include <pugixml.hpp>

#include "tests/game/EditedSaves.h"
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

// The out-of-moves window's buy button and a bare point of its panel; a bare
// point of the level's top panel, cream under the moves and goals, grey under the gold.
constexpr int kMovesBuyX = 340, kMovesBuyY = 1370;
constexpr int kMovesPanelX = 700, kMovesPanelY = 1100;
constexpr int kTopPanelX = 800, kTopPanelY = 150;

const auto isGreen = [](Rgb c) { return Green(c); };
// A button's full green, not one still fading in or out.
const auto isFullGreen = [](Rgb c) { return c.g > 160 && c.r < 110; };
const auto isCream = [](Rgb c) { return Cream(c); };

int SavedGold(const GameProcess& game) {
    pugi::xml_document save;
    if (!save.load_file((game.DataFolder() / "velmoran" / "save.xml").c_str())) return -1;
    return save.child("root").child("balance").attribute("hardCurrency").as_int(-1);
}

// Polls `holds` every tenth of a second for up to `seconds`.
bool WaitUntil(const std::function<bool()>& holds, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return holds();
}

// Presses the point again (a window takes clicks once grown in) until `done` holds.
bool PressUntil(unsigned long window, int x, int y, const std::function<bool()>& done) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, x, y).c_str()), 0);
        if (WaitUntil(done, 3)) return true;
    }
    return false;
}

bool WaitForSavedGold(const GameProcess& game, int gold) {
    for (int i = 0; i < 100; ++i) {
        if (SavedGold(game) == gold) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// In the open shop: the first gold amount's buy button (pictured as the
// shop) asks the local store, whose question is confirmed once grown in
// (pictured too); false when the question never shows.
bool BuyTheFirstGoldAmount(unsigned long window, const std::string& shop, const std::string& question) {
    EXPECT_TRUE(WaitForPixel(window, kGoldBuyX - 100, kGoldBuyY, isFullGreen, 5)) << "the first gold amount's buy button";
    SaveWindowPicture(window, KeptPicture(shop));
    bool asked = false;
    for (int i = 0; i < 5 && !asked; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kGoldBuyX, kGoldBuyY).c_str()), 0);
        asked = WaitForPixel(window, kConfirmBuyX - 150, kConfirmBuyY, isGreen, 3);
    }
    if (!asked) return false;
    EXPECT_TRUE(WaitForPixel(window, kConfirmBuyX - 150, kConfirmBuyY, isFullGreen, 3));
    SaveWindowPicture(window, KeptPicture(question));
    EXPECT_EQ(std::system(ClickAt(window, kConfirmBuyX, kConfirmBuyY).c_str()), 0);
    return true;
}

// The player taps the gold plate on the map: the shop opens on its first
// selection. The first gold amount's button asks the local store, which
// asks the player; confirmed, the gold is granted and saved.
TEST(ShopWindow, TheMapsGoldPlateOpensTheShopAndAConfirmedPurchaseAddsTheGold) {
    if (!kDevelopmentGame) GTEST_SKIP() << kNeedsDevelopmentGame;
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
    ASSERT_TRUE(BuyTheFirstGoldAmount(window, "shop.png", "shop_confirm.png")) << "the local store's question";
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

// Short of the 900 gold of five moves, the player runs out of the first
// level's moves (one here, its lesson seen): "buy" in the out-of-moves window
// opens the shop, a gold amount bought there is confirmed in the local
// store's question, and back in the out-of-moves window the same button buys
// the five moves with it. The level goes on; the gold left is saved as the
// game quits.
TEST(ShopWindow, GoldBoughtInTheShopBuysTheFiveMovesOfALostLevel) {
    if (!kDevelopmentGame) GTEST_SKIP() << kNeedsDevelopmentGame;
    GameProcess game;
    game.GiveConsent();
    ASSERT_TRUE(game.EditDefinitions([](pugi::xml_node root) {
        root.child("levels").find_child_by_attribute("level", "id", "level_001_01").child("level_settings")
            .attribute("moves_count").set_value("1");
    }));
    ASSERT_TRUE(SaveWithReplaced(game, {{R"(hardCurrency="1000")", R"(hardCurrency="100")"}}));
    ASSERT_TRUE(EditSaves(game, [](pugi::xml_node root) { SeeTutorials(root, {"tut_level_001"}); }));
    std::future<GameRun> running = std::async(std::launch::async, [&game] { return game.Run(""); });
    const unsigned long window = WaitForTitle(game.DataFolder() / "velmoran" / "save.xml");
    ASSERT_NE(window, 0u) << "the game showed no window";
    ClickThroughToTheLevel(window);
    const auto log = game.DataFolder() / "game-output.txt";
    const auto logged = [&log](const char* line) {
        return [&log, line] { return ReadFile(log).find(line) != std::string::npos; };
    };
    // The window's panel has grown in with the dimming under it.
    const auto grownIn = [&log] {
        const std::string text = ReadFile(log);
        const auto shown = text.rfind("LevelAddMovesWindow changed state to 2");
        return shown != std::string::npos && text.find("Background: Complete shown.", shown) != std::string::npos;
    };

    // The level takes moves once its start has played: the first level's
    // lesson swipe is tried until the out-of-moves window opens.
    bool outOfMoves = false;
    for (int i = 0; i < 20 && !outOfMoves; ++i) {
        EXPECT_EQ(std::system(Swipe(window, 3, 1, true).c_str()), 0);
        outOfMoves = WaitUntil(logged("LevelAddMovesWindow changed state to 2"), 3);
    }
    ASSERT_TRUE(outOfMoves) << "the out-of-moves window";
    EXPECT_TRUE(WaitUntil(grownIn, 5)) << "its panel grown in";
    SaveWindowPicture(window, KeptPicture("moves_out.png"));

    // Short of gold, "buy" opens the shop over the window.
    ASSERT_TRUE(PressUntil(window, kMovesBuyX, kMovesBuyY, logged("InapPurchasingWindow changed state to 2")))
        << "the shop";
    ASSERT_TRUE(BuyTheFirstGoldAmount(window, "moves_shop.png", "moves_shop_confirm.png"))
        << "the local store's question";
    // The level holds its saves back until it ends: the log tells the grant.
    EXPECT_TRUE(WaitUntil(logged("ProcessPurchase: purchasedProduct 'gold_1'"), 5)) << "the gold granted";
    EXPECT_TRUE(WaitForPixel(window, kConfirmBuyX - 150, kConfirmBuyY, isCream, 3)) << "the question closed";
    EXPECT_EQ(std::system(ClickAt(window, kShopCloseX, kShopCloseY).c_str()), 0);
    EXPECT_TRUE(WaitUntil(logged("InapPurchasingWindow changed state to 0"), 5)) << "the shop closed";
    EXPECT_TRUE(WaitForPixel(window, kMovesPanelX, kMovesPanelY, isCream, 5)) << "the out-of-moves window again";
    SaveWindowPicture(window, KeptPicture("moves_back.png"));

    EXPECT_TRUE(PressUntil(window, kMovesBuyX, kMovesBuyY, logged("LevelAddMovesWindow changed state to 0")))
        << "the out-of-moves window closed";
    EXPECT_TRUE(logged("gold_flow level=level_001_01 amount=900 source=moves_buy current_value=200")())
        << "the moves paid with the gold bought";
    // The top panel turns from the gold back to the moves, five of them.
    EXPECT_TRUE(WaitForPixel(window, kTopPanelX, kTopPanelY, isCream, 5)) << "the moves and goals again";
    SaveWindowPicture(window, KeptPicture("moves_bought.png"));

    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("level_fail"), std::string::npos) << "the level went on";
    EXPECT_EQ(SavedGold(game), 200) << "written as the game quits";
}

}  // namespace
}  // namespace Testing
