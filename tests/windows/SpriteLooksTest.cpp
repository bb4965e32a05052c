/*
 * Checks that the sprite names the game can ask for have a placeholder look, so that none is drawn
 * as its bare name. Names come from the window templates and from the catalogues and definitions
 * the code builds names from, and meet in one set that drops repeats. The look table is then
 * parsed from its text resource and asked about each name. Both collecting steps must run before
 * the size check, which keeps a nearly empty set from passing unnoticed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/utils/EnumHelpers.h"
#include "match/model/ItemKinds.h"
#include "match/view/BlockerLabel.h"
#include "match/view/ItemLook.h"
#include "match/view/WinStreakDialView.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/desktop/PlaceholderLooks.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "presentation/ui/GraphicAnimation.h"
#include "presentation/ui/ImageSpriteCycler.h"
#include "presentation/ui/SpriteVariants.h"
#include "presentation/windows/WindowManager.h"
#include "state/DefsController.h"
#include "state/defs/DefsHolder.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/BoosterSprites.h"
#include "windows/MissBonusesPanel.h"
#include "windows/StartLevelWindow.h"
#include "windows/UIChooseBoostBtn.h"
#include "windows/WinStreakIconView.h"
#include "windows/rewards/RewardIconsConfig.h"

namespace Testing {
namespace {

using Engine::GameObject;
using Names = std::set<std::string>;

// An empty name stands for a part without a picture, such as an image with no override, and needs
// no look; filtering here lets callers pass optional names unchecked.
void Add(Names& names, const std::vector<std::string>& more) {
    for (const std::string& name : more)
        if (!name.empty()) names.insert(name);
}

// Every sprite a template's parts show or hold to show later.
void CollectFromTemplate(const GameObject& root, Names& names) {
    for (auto* image : root.GetComponentsInChildren<Engine::Image>()) Add(names, {image->Sprite(), image->OverrideSprite()});
    for (auto* sprite : root.GetComponentsInChildren<Engine::SpriteRenderer>()) Add(names, {sprite->Sprite()});
    for (auto* variants : root.GetComponentsInChildren<Tovask::Helpers::SpriteVariants>()) Add(names, variants->_sprites);
    for (auto* cycler : root.GetComponentsInChildren<Tovask::Helpers::ImageSpriteCycler>()) Add(names, cycler->_sprites);
    for (auto* animation : root.GetComponentsInChildren<Tovask::Helpers::GraphicAnimation>()) Add(names, animation->sprites);
    for (auto* button : root.GetComponentsInChildren<Velmoran::Game::UI::UIChooseBoostBtn>())
        Add(names, {button->_activeSprite, button->_disabledSprite});
    for (auto* panel : root.GetComponentsInChildren<Velmoran::Game::UI::MissBonusesPanel>()) Add(names, panel->streakSprites);
    for (auto* streak : root.GetComponentsInChildren<Velmoran::Game::UI::WinStreakIconView>())
        for (const auto& tier : streak->WinStreakSettings) Add(names, {tier.OwlSprite, tier.LabelSprite});
    for (auto* start : root.GetComponentsInChildren<Velmoran::Game::UI::StartLevelWindow>()) {
        Add(names, start->bkrgSprites);
        Add(names, start->closeBtnSprites);
        Add(names, start->goalsBkrgSprites);
        Add(names, start->bottomBkrgSprites);
    }
}

// The names the code itself asks for: the icon catalogues, the goals of
// every shipped level, the board's blockers and the win-streak dial.
void CollectKnownNames(Names& names) {
    const auto icons = Velmoran::Game::MakeRewardIconsConfig();
    for (const auto& entry : Quenzal::Utils::EnumEntries<Velmoran::Game::Rewards::RewardType>()) {
        std::string sprite;
        // A reward type the catalogue has no icon for is passed over, not reported.
        if (icons->TryGetValue(entry.value, sprite)) Add(names, {sprite});
    }
    // Each booster gives two names, its sprite and the same name with _locked appended.
    for (const auto& entry : Quenzal::Utils::EnumEntries<Velmoran::State::BoosterName>())
        Add(names, {Velmoran::Game::UI::BoosterSprite(entry.value), Velmoran::Game::UI::BoosterSprite(entry.value) + "_locked"});
    const auto defs = Velmoran::State::DefsHolder::CreateFromAssets();
    const auto kinds = Velmoran::Game::Match::ItemKinds::FromDefs(defs->Common);
    // Shared by all levels: a goal repeated or left from the level before adds nothing new to a
    // set.
    Velmoran::State::LevelGoalCounts goals;
    for (const auto& level : defs->Levels) {
        Velmoran::State::DefsController::GetAllLevelGoals(level, goals);
        // A goal's id is not always its sprite's name: goal_rocket, for one, is shown with
        // items/rocket_h.
        for (const auto& [id, count] : goals) Add(names, {Velmoran::Game::Match::ItemLook::GoalIconSprite(kinds, id)});
    }
    for (const auto& [id, anomaly] : defs->Common.Anomalies) Add(names, {Velmoran::Game::Match::BlockerSprite(id)});
    // These names are made by prefix alone: an id apple gives items/apple.
    for (const auto& [id, item] : defs->Common.FieldItems) Add(names, {"items/" + id});
    Add(names, Velmoran::Game::Match::WinStreakDialView::IconSprites);
}

// A sprite without a look of its own shows its name where a player reads a
// picture: every name the windows, the content and the code ask for has one.
class SpriteLooksTest : public LevelWindowsTest {};

TEST_F(SpriteLooksTest, EveryNameTheWindowsTheContentAndTheCodeAskForHasALook) {
    Names names;
    for (const std::string& path : Quenzal::Common::UI::WindowManager::ResourcePathes()) {
        const auto root = Engine::Resources::LoadTemplate(path);
        // A path that loads nothing stops the test here, since the root is dereferenced next and
        // the set of names would be incomplete.
        ASSERT_TRUE(root) << path;
        CollectFromTemplate(*root, names);
    }
    CollectKnownNames(names);
    ASSERT_GT(names.size(), 100u) << "the names were collected";
    const auto table = Engine::Resources::LoadText("Art/PlaceholderLooks");
    ASSERT_TRUE(table);
    const auto looks = Engine::Desktop::PlaceholderLooks::Parse(table->Text());
    // Checked before the names, because an entry that failed to read could otherwise turn up only
    // as a name without a look.
    EXPECT_EQ(ErrorsLogged("Placeholder looks"), 0u) << "every look reads";
    // Expected, not asserted, so one run lists all the names that lack a look.
    for (const std::string& name : names) EXPECT_FALSE(looks.DrawsItsName(name)) << name;
}

}  // namespace
}  // namespace Testing
