/*
 * Checks that a reward item pays the right holding, shows the right picture and count, starts the
 * right flights and reports the payment to analytics. The usual path is Item() to add one to the
 * canvas, Init to set its kind, count and source, then GetReward, whose argument says whether
 * pictures fly. In the test of the kinds, Now() is taken before and after and compared through
 * Plus, so a payment that leaks into another holding fails. RewardFlows takes the place of the
 * analytics outlet. The flight targets are static, so the fixture sets and clears them.
 */
#include "windows/rewards/RewardItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "state/balance/BalanceController.h"
#include "state/links/IAnalytics.h"
#include "state/links/OutletBinding.h"
#include "state/progress/ProgressController.h"
#include "state/rewards/RewardController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/RewardTemplates.h"
#include "windows/flying/FlyingResourcesManager.h"
#include "windows/rewards/ChestReward.h"

namespace Testing {
namespace {

using Quenzal::State::LivesController;
using Tovask::Tools::FlyingResourcesManager;
using Velmoran::Game::Rewards::RewardItem;
using Velmoran::Game::Rewards::RewardType;
using Velmoran::Game::UI::FlyingIcon;
using Velmoran::State::BalanceController;
using Velmoran::State::BoosterName;
using Velmoran::State::BoostersController;

struct RewardFlows : Velmoran::State::IAnalytics {
    void GoldFlow(int, std::string_view) override {}
    void RewardFlow(RewardType type, int count, std::string_view source, std::string_view purchase) override {
        // The purchase goes in quotes so that an empty one still shows, as in LIVE 2 star_chest
        // ''.
        flows.push_back(std::string(Quenzal::Utils::EnumName(type)) + " " + std::to_string(count) + " " +
                        std::string(source) + " '" + std::string(purchase) + "'");
    }
    std::vector<std::string> flows;
};

// What the player owns that a reward can change.
struct Holdings {
    // Values are given by position, so a new or moved field means changing Now(), Plus() and the
    // case rows together.
    int gold, lives, unlimitedLivesMinutes, bombs, lamps, hats, unlimitedBombMinutes, stars;
    bool operator==(const Holdings&) const = default;
};

// The stock itself, which an unlimited period leaves as it was.
int Stock(BoosterName name) {
    Velmoran::State::Boosters::BoosterState* state = nullptr;
    // A booster whose state is not found counts as 0 rather than as an error.
    return BoostersController::Instance()->TryFindBoosterState(name, state) ? state->Count : 0;
}

Holdings Now() {
    const auto& lives = *LivesController::Instance();
    const auto& boosters = *BoostersController::Instance();
    // Adding 0.5 before the cast rounds to the nearest minute: 29.99 minutes left gives 30, where
    // a plain cast would give 29. Without an unlimited period the timer is not read.
    const auto unlimited = lives.IsUnlimited() ? static_cast<int>(lives.UnlimitedTimer().Sec() / 60 + 0.5f) : 0;
    return {BalanceController::Instance()->GetHardCurrency(),
            lives.Lives(),
            unlimited,
            Stock(BoosterName::STARTUP_BOMB),
            Stock(BoosterName::STARTUP_LAMP),
            Stock(BoosterName::WITCH_HAT),
            boosters.GetUnlimitedMinutes(BoosterName::STARTUP_BOMB),
            Velmoran::State::ProgressController::Instance()->GetStarsOnCurrentMap()};
}

Holdings Plus(Holdings h, const Holdings& d) {
    return {h.gold + d.gold,   h.lives + d.lives, h.unlimitedLivesMinutes + d.unlimitedLivesMinutes,
            h.bombs + d.bombs, h.lamps + d.lamps, h.hats + d.hats,
            h.unlimitedBombMinutes + d.unlimitedBombMinutes, h.stars + d.stars};
}

// Reward items on a canvas, as the windows' templates make them, with the
// heads-up display's flight targets.
class RewardItemTest : public LevelWindowsTest {
protected:
    RewardItemTest() {
        canvas = Engine::GameObject::Create("UICanvas");
        canvas->AddComponent<Engine::Canvas>();
        goldTarget = Engine::GameObject::Create("Gold", canvas.get());
        goldTarget->SetPosition({500, 1800, 0});
        liveTarget = Engine::GameObject::Create("Lives", canvas.get());
        liveTarget->SetPosition({100, 1800, 0});
        FlyingResourcesManager::CurrentGoldTarget = goldTarget.get();
        FlyingResourcesManager::CurrentLiveTarget = liveTarget.get();
        // Below the maximum, so that a refill never runs under the test.
        SetLives(3);
    }
    ~RewardItemTest() override {
        FlyingResourcesManager::CurrentGoldTarget.Reset();
        FlyingResourcesManager::CurrentLiveTarget.Reset();
    }
    RewardItem& Item() {
        return Velmoran::Game::UI::AddRewardItem(*canvas, "Reward", {}, Velmoran::Game::MakeRewardIconsConfig());
    }
    // The flights started, by their pictures.
    std::vector<FlyingIcon*> Flying() {
        // The false argument skips inactive icons, so those that have landed and switched off are
        // not counted.
        std::vector<FlyingIcon*> flying;
        for (auto* icon : canvas->GetComponentsInChildren<FlyingIcon>(false))
            if (icon->IsFlying()) flying.push_back(icon);
        return flying;
    }

    RewardFlows analytics;
    // Declared after analytics, so it binds an object already built and is destroyed before it.
    Velmoran::State::OutletBinding<Velmoran::State::IAnalytics> analyticsBinding{analytics};
    std::shared_ptr<Engine::GameObject> canvas, goldTarget, liveTarget;
};

// One row of the payment test; an empty countText means the label is not checked.
struct RewardCase {
    RewardType kind;
    int count;
    Holdings change;
    std::string icon, countText;
};

TEST_F(RewardItemTest, EveryKindIsPaidToItsOwnHoldingAndShowsItsPictureAndCount) {
    GiveBooster(BoosterName::STARTUP_BOMB, 1);
    GiveBooster(BoosterName::STARTUP_LAMP, 1);
    GiveBooster(BoosterName::WITCH_HAT, 1);
    // The changes are written in the order of the Holdings fields. UNLIMITED_LIVES counts hours,
    // so 2 adds 120 minutes, while the _MINUTES kinds add their count as it is. The rows share one
    // save, so the 120 goes on top of the 30 already granted, 150 in all.
    const std::vector<RewardCase> cases{
        {RewardType::CURRENCY, 50, {50, 0, 0, 0, 0, 0, 0, 0}, "ui/gold_coin", "+50"},
        {RewardType::LIVE, 4, {0, 4, 0, 0, 0, 0, 0, 0}, "ui/heart", "x4"},
        {RewardType::UNLIMITED_LIVES_MINUTES, 30, {0, 0, 30, 0, 0, 0, 0, 0}, "ui/heart_unlimited", ""},
        {RewardType::UNLIMITED_LIVES, 2, {0, 0, 120, 0, 0, 0, 0, 0}, "ui/heart_unlimited", ""},
        {RewardType::STARTUP_BOMB, 2, {0, 0, 0, 2, 0, 0, 0, 0}, "boosters/bomb", "x2"},
        {RewardType::STARTUP_LAMP, 3, {0, 0, 0, 0, 3, 0, 0, 0}, "boosters/lamp", "x3"},
        {RewardType::WITCH_HAT, 1, {0, 0, 0, 0, 0, 1, 0, 0}, "boosters/witch_hat", "x1"},
        {RewardType::UNLIMITED_BOMBS_MINUTES, 15, {0, 0, 0, 0, 0, 0, 15, 0}, "boosters/bomb_unlimited", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Quenzal::Utils::EnumName(c.kind)));
        RewardItem& item = Item();
        item.Init(c.kind, c.count, "test_source");
        EXPECT_EQ(item.mainImage->Sprite(), c.icon);
        if (!c.countText.empty()) {
            EXPECT_EQ(item.countValueText->valueText->Text(), c.countText);
        }
        // Taken after Init and just before the payment, so earlier rows do not matter and
        // GetReward alone is measured.
        const Holdings before = Now();
        item.GetReward(false);
        EXPECT_EQ(Now(), Plus(before, c.change));
        ASSERT_FALSE(analytics.flows.empty());
        EXPECT_EQ(analytics.flows.back(),
                  std::string(Quenzal::Utils::EnumName(c.kind)) + " " + std::to_string(c.count) + " test_source ''");
        EXPECT_TRUE(Flying().empty()) << "paid without a flight";
    }
}

// A kind the catalogue has no picture for, or no catalogue at all: logged,
// the count shown, the picture left as the template had it.
TEST_F(RewardItemTest, AKindWithoutAPictureIsLoggedAndStillCounted) {
    using Velmoran::Game::RewardIconsConfig;
    const auto livesOnly = std::make_shared<const RewardIconsConfig>(
        "LivesOnly", std::vector<RewardIconsConfig::IconData>{{RewardType::LIVE, "ui/heart"}});
    for (const auto& config : {livesOnly, std::shared_ptr<const RewardIconsConfig>()}) {
        RewardItem& item = Item();
        item.rewardIconsConfig = config;
        item.mainImage->SetSprite("ui/template");
        // The loop passes twice over one log, so the second pass has to compare with a count taken
        // here.
        const std::size_t before = ErrorsLogged("key CURRENCY not found in rewardIconsConfig");
        item.Init(RewardType::CURRENCY, 5, "test_source");
        EXPECT_EQ(ErrorsLogged("key CURRENCY not found in rewardIconsConfig"), before + 1);
        EXPECT_EQ(item.countValueText->valueText->Text(), "+5");
        EXPECT_EQ(item.mainImage->Sprite(), "ui/template");
    }
}

TEST_F(RewardItemTest, GoldFliesAsTenCoinsAndOtherKindsAsTheirPictureWithTheirCount) {
    RewardItem& gold = Item();
    gold.Init(RewardType::CURRENCY, 40, "test_source");
    gold.GetReward(true);
    // The number of coins does not follow the amount: 40 gold flies as GOLD_COINS pictures, not
    // 40.
    EXPECT_EQ(Flying().size(), static_cast<std::size_t>(RewardItem::GOLD_COINS));
    runtime().RunFor(8);
    // The coins must be down before the next reward, or they would be counted among its flights.
    ASSERT_TRUE(Flying().empty());

    RewardItem& lives = Item();
    lives.Init(RewardType::LIVE, 2, "test_source");
    lives.GetReward(true);
    // Kept from before the run, because Flying() no longer lists an icon once it has landed.
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->_icon->Sprite(), "ui/heart");
    runtime().RunFor(8);
    EXPECT_NEAR((flying[0]->Object().Position() - liveTarget->Position()).Length(), 0, 1e-3) << "landed on the lives";

    RewardItem& bomb = Item();
    bomb.Init(RewardType::STARTUP_BOMB, 1, "test_source");
    // The fixture sets no boost target, which is where a bomb would fly. That target is static, so
    // this also relies on earlier tests having cleared it.
    bomb.GetReward(true);
    EXPECT_TRUE(Flying().empty()) << "no start-level button on this screen: nothing to fly to";
}

TEST_F(RewardItemTest, DoublingCountsTheLabelUpAndPaysTheDoubledCount) {
    RewardItem& item = Item();
    item.Init(RewardType::CURRENCY, 25, "test_source");
    // The value doubles at once, 25 to 50, while the label counts up over time and is read after
    // the run.
    item.SetX2Value();
    EXPECT_EQ(item.rewardValue, 50);
    runtime().RunFor(4);
    EXPECT_EQ(item.countValueText->valueText->Text(), "+50");
    const int gold = BalanceController::Instance()->GetHardCurrency();
    item.GetReward(false);
    EXPECT_EQ(BalanceController::Instance()->GetHardCurrency(), gold + 50);
}

TEST_F(RewardItemTest, AChestRewardIsReportedAsTheStarChests) {
    auto& chest = canvas->AddComponent<Velmoran::Game::Rewards::ChestReward>();
    chest.rewardItem = &Item();
    chest.SetReward(RewardType::LIVE, 1);
    chest.X2Reward();
    // Read after X2Reward, so the gain of 2 is what GetReward paid: 1 doubled.
    const int lives = LivesController::Instance()->Lives();
    chest.GetReward();
    EXPECT_EQ(LivesController::Instance()->Lives(), lives + 2);
    // The test never names a source; star_chest comes from the chest itself.
    EXPECT_EQ(analytics.flows.back(), "LIVE 2 star_chest ''");
}

}  // namespace
}  // namespace Testing
