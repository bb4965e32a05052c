/*
 * Checks the tables that turn boosters, item ids, reward kinds and gold amounts into sprite names.
 * Most are built from literal entries in the test, some of them deliberately bad, and are judged
 * by what lookups return and by how many errors were logged. The fixture resets the log and
 * activates the UI tag before each test, which the exact error counts depend on.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/logging/Log.h"
#include "tests/support/EngineTest.h"
#include "windows/BoosterIconsConfig.h"
#include "windows/GoldPackIconsConfig.h"
#include "windows/IconsConfig.h"
#include "windows/rewards/RewardIconsConfig.h"

namespace Testing {
namespace {

using Velmoran::State::BoosterName;

class IconCataloguesTest : public EngineTest {
protected:
    IconCataloguesTest() {
        Quenzal::Utils::Log::ResetState();
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::UI});
    }
};

TEST_F(IconCataloguesTest, TheFirstEntryOfAKeyWinsAndRepeatedOrEmptyOnesAreLoggedAndLeftOut) {
    const Velmoran::Game::BoosterIconsConfig icons(
        "BoosterIcons", {{BoosterName::STARTUP_BOMB, "bomb"}, {BoosterName::STARTUP_BOMB, "bomb_2"},
                         {BoosterName::STARTUP_LAMP, ""}, {BoosterName::WITCH_HAT, "hat"}});
    // Of the four entries, the second bomb and the lamp with its empty sprite are dropped, which
    // leaves the first bomb and the hat.
    EXPECT_EQ(icons.Count(), 2u);
    EXPECT_EQ(icons[BoosterName::STARTUP_BOMB], "bomb");
    std::string sprite;
    EXPECT_FALSE(icons.TryGetValue(BoosterName::STARTUP_LAMP, sprite));
    EXPECT_TRUE(icons.TryGetValue(BoosterName::WITCH_HAT, sprite));
    EXPECT_EQ(sprite, "hat");
    // Keys do not come in insertion order: the hat was added last and is listed first.
    EXPECT_EQ(icons.Keys(), (std::vector<BoosterName>{BoosterName::WITCH_HAT, BoosterName::STARTUP_BOMB}));
    EXPECT_EQ(ErrorsLogged("BoosterIcons duplicated icon found for STARTUP_BOMB"), 1u);
    EXPECT_EQ(ErrorsLogged("BoosterIcons icon for STARTUP_LAMP is null"), 1u);

    const Velmoran::Game::IconsConfig items("MapIcons", {{"apple", "items/apple"}});
    EXPECT_TRUE(items.ContainsKey("apple"));
    EXPECT_FALSE(items.ContainsKey("Apple")) << "ids compare exactly";
}

TEST_F(IconCataloguesTest, EveryRewardKindHasAPicture) {
    const auto icons = Velmoran::Game::MakeRewardIconsConfig();
    // Walking the enum itself makes a newly added reward kind fail here, by name, until it gets a
    // picture.
    for (const auto& entry : Quenzal::Utils::EnumEntries<Velmoran::Game::Rewards::RewardType>())
        EXPECT_TRUE(icons->ContainsKey(entry.value)) << entry.name;
    EXPECT_EQ(ErrorsLogged(), 0u);
}

TEST_F(IconCataloguesTest, AGoldAmountBelongsToTheFirstRangeFromItsMinimumToBelowItsMaximum) {
    // The third range overlaps both others, so order decides: 99 lies in the first and third and
    // takes gold_small. At 500 gold_big has ended, as its maximum is excluded, and gold_overlap
    // takes over.
    const Velmoran::Game::GoldPackIconsConfig packs({{0, 100, "gold_small", {}}, {100, 500, "gold_big", {}},
                                                    {50, 1000, "gold_overlap", {}}});
    const struct {
        int gold;
        bool found;
        std::string sprite;
    } cases[] = {{0, true, "gold_small"},  {99, true, "gold_small"}, {100, true, "gold_big"},
                 {500, true, "gold_overlap"}, {1000, false, ""},     {-1, false, ""}};
    for (const auto& c : cases) {
        std::string sprite;
        EXPECT_EQ(packs.TryFindSprite(c.gold, sprite), c.found) << c.gold;
        EXPECT_EQ(sprite, c.sprite) << c.gold;
        GiftRewardWindow* gift = nullptr;
        // The ranges carry no animation, so only whether a range was found is compared, not the
        // pointer.
        EXPECT_EQ(packs.TryFindRewardAnim(c.gold, gift), c.found) << c.gold;
    }
}

}  // namespace
}  // namespace Testing
