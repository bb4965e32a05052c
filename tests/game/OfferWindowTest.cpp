#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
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

// In the game's logical picture: the sale window's buy button, its discount
// badge and a point of its panel left of the offer, and the local store's buy button.
constexpr int kSaleBuyX = 540, kSaleBuyY = 1270;
constexpr int kBadgeX = 870, kBadgeY = 640;
constexpr int kSalePanelX = 250, kSalePanelY = 800;
constexpr int kConfirmBuyX = 340, kConfirmBuyY = 1370;
// The triple offer's free card's button, and its bar a little short of a third.
constexpr int kFreeCardX = 220, kFreeCardY = 1040;
constexpr int kBarThirdX = 300, kBarY = 1240;

const auto isGreen = [](Rgb c) { return Green(c); };
const auto isCream = [](Rgb c) { return Cream(c); };
const auto isOrange = [](Rgb c) { return c.r > 200 && c.g > 110 && c.g < 190 && c.b < 90; };
// The badge's yellow star or its red figure; nothing cream or green.
const auto isBadge = [](Rgb c) { return c.r > 200 && c.b < 120; };
// A button's full green, not one still fading in or out.
const auto isFullGreen = [](Rgb c) { return c.g > 160 && c.r < 110; };

// A window takes clicks once it has grown in: the click is tried again
// until the point (x, y) shows what it should.
bool ClickUntil(unsigned long window, int clickX, int clickY, int x, int y, const std::function<bool(Rgb)>& shows) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, clickX, clickY).c_str()), 0);
        if (WaitForPixel(window, x, y, shows, 3)) return true;
    }
    return false;
}

void SetCompleted(pugi::xml_node root, const char* id) {
    pugi::xml_node progress = root.child("progress");
    pugi::xml_node level = progress.find_child_by_attribute("levels_progress", "id", id);
    if (!level) {
        level = progress.prepend_child("levels_progress");
        level.append_attribute("id") = id;
        level.append_attribute("play_attempts") = "1";
    }
    if (!level.attribute("state")) level.append_attribute("state");
    level.attribute("state").set_value("COMPLETED");
}

// The road's player wins the first level; the saves are edited; the game
// then runs in the window and its title's play button is pressed.
void StartOnTheMap(const GameProcess& game, const std::function<void(pugi::xml_node root)>& edit, MapRun& run) {
    game.GiveConsent();
    const GameRun road = game.Run("--headless --play-road");
    ASSERT_NE(road.output.find("result=won"), std::string::npos) << road.output;
    ASSERT_TRUE(EditSaves(game, edit));
    run.running = std::async(std::launch::async, [&game] { return game.Run(""); });
    run.window = WaitForTitle(game.DataFolder() / "velmoran" / "save.xml");
    ASSERT_NE(run.window, 0u) << "the game showed no window";
    ASSERT_TRUE(WaitForPixel(run.window, kPlayX - 150, kPlayY, isGreen, 10)) << "the title's play button";
    EXPECT_EQ(std::system(ClickAt(run.window, kPlayX, kPlayY).c_str()), 0);
}

pugi::xml_document ReadSave(const GameProcess& game) {
    pugi::xml_document save;
    save.load_file((game.DataFolder() / "velmoran" / "save.xml").c_str());
    return save;
}

bool WaitForSaved(const GameProcess& game, const std::function<bool(pugi::xml_node root)>& holds) {
    for (int i = 0; i < 100; ++i) {
        if (holds(ReadSave(game).child("root"))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The first sale offer is due once level 3 is completed and the player,
// short of its 300 gold, lost a level: the map's start-up opens its window
// by itself. Bought through the local store's question, the offer is marked
// bought with its product's gold, and the window closes.
TEST(OfferWindow, TheDueSaleOfferOpensAtTheMapsStartAndABoughtOneClosesIt) {
    if (!kDevelopmentGame) GTEST_SKIP() << kNeedsDevelopmentGame;
    GameProcess game;
    MapRun run;
    StartOnTheMap(game, [](pugi::xml_node root) {
        SeeMapIntroductions(root);
        SetCompleted(root, "level_003_01");
        root.child("balance").attribute("hardCurrency").set_value("100");
        pugi::xml_node offers = root.child("offers") ? root.child("offers") : root.append_child("offers");
        offers.remove_attribute("lose_on_level");
        offers.append_attribute("lose_on_level") = "True";
    }, run);
    const unsigned long window = run.window;
    ASSERT_TRUE(WaitForPixel(window, kBadgeX, kBadgeY, isBadge, 60)) << "the sale window's discount badge";
    EXPECT_TRUE(WaitForPixel(window, kSaleBuyX - 150, kSaleBuyY, isFullGreen, 5)) << "the sale window's buy button";
    EXPECT_TRUE(WaitForPixel(window, kSalePanelX, kSalePanelY, isCream, 5)) << "the sale window's panel";
    SaveWindowPicture(window, KeptPicture("sale_offer.png"));

    ASSERT_TRUE(ClickUntil(window, kSaleBuyX, kSaleBuyY, kConfirmBuyX - 150, kConfirmBuyY, isGreen))
        << "the local store's question";
    EXPECT_TRUE(WaitForPixel(window, kConfirmBuyX - 150, kConfirmBuyY, isFullGreen, 3)) << "the question grown in";
    SaveWindowPicture(window, KeptPicture("sale_offer_confirm.png"));
    EXPECT_EQ(std::system(ClickAt(window, kConfirmBuyX, kConfirmBuyY).c_str()), 0);
    EXPECT_TRUE(WaitForSaved(game, [](pugi::xml_node root) {
        return root.child("offers").attribute("bought").as_bool() &&
               root.child("balance").attribute("hardCurrency").as_int() == 2100;
    })) << "the offer bought, its gold granted";
    EXPECT_TRUE(WaitForPixel(window, kSalePanelX, kSalePanelY, [](Rgb c) { return !Cream(c); }, 5))
        << "the sale window closed";
    EXPECT_TRUE(WaitSkippingDialogues(window, kMapPlayX - 150, kMapPlayY, isGreen, 30)) << "the map is ready";
    SaveWindowPicture(window, KeptPicture("sale_offer_bought.png"));

    const GameRun ended = CloseUntilQuit(window, run.running);
    EXPECT_EQ(ended.exitCode, 0) << ended.output;
    EXPECT_NE(ended.output.find("ProcessPurchase: purchasedProduct 'offer_01'"), std::string::npos) << ended.output;
}

// Out of lives once level 6 is completed, the player meets the triple offer
// at the map's start-up. Taking the free card fills a third of the bar and
// closes the window; the card stays taken in the save.
TEST(OfferWindow, TheTripleOfferOpensWithNoLivesAndTheFreeCardFillsAThirdOfTheBar) {
    if (!kDevelopmentGame) GTEST_SKIP() << kNeedsDevelopmentGame;
    GameProcess game;
    MapRun run;
    StartOnTheMap(game, [](pugi::xml_node root) {
        SetCompleted(root, "level_006_01");
        root.child("lives").attribute("lives").set_value("0");
    }, run);
    const unsigned long window = run.window;
    ASSERT_TRUE(WaitSkippingDialogues(window, kFreeCardX - 100, kFreeCardY, isFullGreen, 60)) << "the free card's button";
    EXPECT_FALSE(WaitForPixel(window, kBarThirdX, kBarY, isOrange, 1)) << "an empty bar";
    SaveWindowPicture(window, KeptPicture("tripple_offer.png"));
    ASSERT_TRUE(ClickUntil(window, kFreeCardX, kFreeCardY, kBarThirdX, kBarY, isOrange)) << "the bar fills a third";
    SaveWindowPicture(window, KeptPicture("tripple_offer_free_taken.png"));
    EXPECT_TRUE(WaitForSaved(game, [](pugi::xml_node root) {
        return root.child("tripple_offer_controller").find_child_by_attribute("elements_is_bought", "id", "free_0")
            .attribute("value").as_bool();
    })) << "the free card saved as taken";
    EXPECT_TRUE(WaitForPixel(window, kFreeCardX - 100, kFreeCardY, [](Rgb c) { return !Green(c); }, 10))
        << "the window closed";
    const GameRun ended = CloseUntilQuit(window, run.running);
    EXPECT_EQ(ended.exitCode, 0) << ended.output;
}

}  // namespace
}  // namespace Testing
