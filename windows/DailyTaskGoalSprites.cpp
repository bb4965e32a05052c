/*
 * Joins daily-task goal ids to the sprites of the matching level goals. A fixed table gives the
 * pairs, the item kinds come from the definitions, and ItemLook picks the sprite. The map keeps
 * the ids as the table spells them, and the icon catalogue is built from that map.
 */
#include "windows/DailyTaskGoalSprites.h"

#include <array>
#include <string_view>
#include <utility>

#include "match/model/ItemKinds.h"
#include "match/view/ItemLook.h"
#include "state/DefsController.h"
#include "windows/RewardCountText.h"

namespace Velmoran::Game::UI {

namespace {

// Each daily-task goal id by the level goal it counts: the powerups by their
// level goals, the items by their own ids.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kLevelGoals{{
    {"BOMB", "goal_bomb"},
    {"ROCKET", "goal_rocket"},
    {"BAT", "goal_bat"},
    {"LAMP", "goal_lamp"},
    {"agaric", "agaric"},
    {"apple", "apple"},
    {"blackberry", "blackberry"},
    {"raspberry", "raspberry"},
    {"pumpkin", "pumpkin"},
}};

// Falls back to a default CommonInfo when there is no DefsController, so the caller gets a value
// either way.
Match::ItemKinds LoadedKinds() {
    if (const auto* defs = State::DefsController::Instance()) return Match::ItemKinds::FromDefs(defs->Common());
    return Match::ItemKinds::FromDefs(State::CommonInfo{});
}

}  // namespace

std::map<std::string, std::string> DailyTaskGoalSprites() {
    const Match::ItemKinds kinds = LoadedKinds();
    std::map<std::string, std::string> sprites;
    for (const auto& [goal, levelGoal] : kLevelGoals)
        sprites.emplace(goal, Match::ItemLook::GoalIconSprite(kinds, levelGoal));
    return sprites;
}

std::shared_ptr<const IconsConfig> DailyItemIconsConfig() {
    std::vector<IconsConfig::IconData> icons;
    // BOMB is stored as bomb here, so an id in the table's own spelling has to be lowered before a
    // lookup.
    for (const auto& [goal, sprite] : DailyTaskGoalSprites()) icons.push_back({LowerCase(goal), sprite});
    return std::make_shared<const IconsConfig>("DailyItemIcons", std::move(icons));
}

}  // namespace Velmoran::Game::UI
